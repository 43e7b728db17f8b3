// The first day's lesson: the mascot comes out, talks the player through buying and placing a Ruby,
// collecting meat, moving a dragon onto the lane an alarm warns of and planting a meat plant, while
// the first three waves come one lane at a time; then the day goes on as any day.
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "combat/Enemy.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Trace.h"
#include "field/BarRigs.h"
#include "field/Defender.h"
#include "field/DefenderButton.h"
#include "field/DragonRigs.h"
#include "field/Egg.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/MascotRig.h"
#include "field/MeatDrop.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "progression/GameSettings.h"
#include "story/DialogueSystem.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::NextFrame;
using engine::Sequence;
using engine::Vec2;
using engine::WaitSeconds;

constexpr int kLessonPrice = 100;      // taken at the start, so the first Ruby is the lesson's gift
constexpr Vec2 kCloseUp{0.55f, 1.8f};  // the mascot talking to the player, large at the bottom left
constexpr float kCloseUpScale = 5;
constexpr Vec2 kPerch{1, 6};
constexpr Vec2 kRubyButtonAt{4.2f, 6.4f};
constexpr Vec2 kPlantButtonAt{3.4f, 6.4f};
constexpr Vec2 kSecondRubySquare{2, 4};
constexpr Vec2 kLastWordsAt{6.6f, 0.8f};
constexpr int kLastWordsOrder = 902;
constexpr int kWaveOfFreePlay = 3;
constexpr int kFirstLane = 3;  // wave 0's soldier
constexpr int kMovedLane = 1;  // wave 1's, unless its alarm says otherwise

bool LaneEmpty(int lane) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return true;
    for (auto& e : spawner->enemiesOnLane[static_cast<std::size_t>(lane)]) {
        if (e) return false;
    }
    return true;
}

// Waits for an enemy to come onto a lane and then for the lane to be clear of it (killed, or gone).
Sequence LaneComesAndClears(int lane) {
    while (LaneEmpty(lane)) co_await NextFrame();
    while (!LaneEmpty(lane)) co_await NextFrame();
}

engine::GameObject* FirstAlarm() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return nullptr;
    for (auto& arrow : spawner->laneArrows) {
        if (arrow && !arrow->IsDestroyed()) return arrow.Get();
    }
    return nullptr;
}

bool ButtonCoolingDown(int kind) {
    DefenderButton* b = UIManager::ButtonOfKind(kind);
    return b == nullptr || b->isOnCoolDown;  // no such button: nothing to wait for
}

// The lane for the first meat plant: one no dragon holds, drawn evenly; any lane when every one is held.
int PlantLane() {
    std::vector<int> lanes = {1, 2, 3, 4, 5};
    for (Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        const int lane = FieldGeometry::Lane(d->transform().Position().y);
        std::erase(lanes, lane);
    }
    if (lanes.empty()) return engine::Random::Range(1, 6);
    return lanes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))];
}
}  // namespace

// ---- the lesson's helpers ----

Defender* Tutorial::FirstDefender() {
    for (Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        if (!d->gameObject().IsDestroyed()) return d;
    }
    return nullptr;
}

MeatDrop* Tutorial::FirstMeatDrop() {
    PointManager* points = PointManager::instance.Get();
    if (points == nullptr) return nullptr;
    for (auto& h : points->meatDrops) {
        MeatDrop* drop = h.Get();
        if (drop != nullptr && !drop->picked && !drop->IsFree()) return drop;
    }
    return nullptr;
}

Sequence Tutorial::Say(int index, const std::vector<DialogueObject>& list) {
    DialogueSystem* box = DialogueSystem::instance.Get();
    if (box == nullptr || index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::WarningOnce("lesson-dialogue-" + std::to_string(index),
                                 "the lesson has no conversation " + std::to_string(index) + ": it goes on without it");
        co_return;
    }
    co_await box->StartDialogue(list[static_cast<std::size_t>(index)]);
}

engine::SequenceHandle Tutorial::Fly(Vec2 to, float scale, float facing, bool lookPlayer) {
    return MascotBehavior::FlyTo(to, scale, facing, lookPlayer);
}

void Tutorial::SetLookPlayer(bool look) const { MascotBehavior::LookAtPlayer(look); }

void Tutorial::Celebrate() {
    if (!GameStatus::winGameDelegate.Empty()) GameStatus::winGameDelegate.Invoke();
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->cheer, 0, 1);
}

Sequence Tutorial::CelebrateAndWait() {
    Celebrate();
    co_await WaitSeconds{3};
    if (Defender* d = FirstDefender()) FireTrigger(d->animator, DefenderRig::kIdle);
}

Sequence Tutorial::PointAtMeatUntilPicked(MeatDrop& drop) {
    engine::Handle<MeatDrop> held = drop;
    ShowHandCursor(true, drop.GetWorldPos().XY());
    while (held && !held->picked) co_await NextFrame();
    ShowHandCursor(false, handPosition);
}

// ---- the lesson ----

Sequence Tutorial::Level1_Tutorial() {
    // 1. The first Ruby is the lesson's: its price is taken now, and the counter comes in.
    co_await NextFrame();
    if (PointManager* points = PointManager::instance.Get()) {
        points->SubtractPoints(kLessonPrice);
        FireTrigger(points->myAnimator, MeatCounterRig::kStart);
    }
    co_await WaitSeconds{4};
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    GridController* grid = GridController::instance.Get();
    if (spawner == nullptr || mascot == nullptr || grid == nullptr) {
        engine::Log::Error("the first day's lesson needs the spawner, the mascot and the grid; it ends here");
        StartNormalDay();
        co_return;
    }
    engine::Handle<MascotBehavior> mascotHandle = mascot;

    // 2. The herald announces the first wave.
    spawner->StartSequence(spawner->AnnounceWave(0));
    co_await WaitSeconds{3};

    // 3.-4. The mascot comes out, screams, and greets the player close up.
    co_await mascot->StartSequence(mascot->AnimateOutOfCave());
    if (mascotHandle) mascot->Scream();
    co_await WaitSeconds{1.3f};
    SetLookPlayer(true);
    co_await Say(0);
    co_await Fly(kCloseUp, kCloseUpScale, -1, true);
    co_await Say(1);

    // 5. It fetches a Ruby egg.
    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateIntoCave(true));
    co_await WaitSeconds{1};
    if (mascotHandle) {
        mascot->SetEgg(Egg::Ruby);
        co_await mascot->StartSequence(mascot->AnimateOutOfCave());
    }
    co_await Say(2);

    // 6. The player places it on the highlighted squares.
    Show(checkerBoard, true);
    Show(tutoGrid, true);
    engine::Trace::Event("lesson_square", {{"shown", true}});
    co_await grid->StartSequence(grid->PlaceFirstDefender());
    Show(tutoGrid, false);
    engine::Trace::Event("lesson_square", {{"shown", false}});

    // 7.-8. The first soldier walks into the Ruby's fire.
    Show(blockScreen, true);
    co_await WaitSeconds{3};
    co_await spawner->StartSequence(spawner->SendWave(0));
    co_await LaneComesAndClears(kFirstLane);
    co_await WaitSeconds{0.5f};

    // 9. Everyone cheers.
    co_await CelebrateAndWait();
    co_await Say(3);

    // 10. The meat it dropped: the hand shows it until the player taps it. The Ruby stays put meanwhile.
    if (MeatDrop* drop = FirstMeatDrop()) {
        if (Defender* first = FirstDefender()) first->isDead = true;
        co_await PointAtMeatUntilPicked(*drop);
    }
    // Awake again after the cheer (and the meat), so it can be dragged and fight.
    if (Defender* first = FirstDefender()) first->isDead = false;
    Show(blockScreen, true);
    co_await spawner->StartSequence(spawner->AnnounceWave(1));

    // 11.-12. The second soldier's alarm blinks; the soldier waits at the edge while the mascot
    // flies over to show the lane.
    spawner->StartSequence(spawner->SendWave(1));
    co_await WaitSeconds{1};
    int alarmLane = kMovedLane;
    if (engine::GameObject* alarm = FirstAlarm()) {
        alarmLane = FieldGeometry::Lane(alarm->transform().Position().y);
        engine::Handle<engine::SpriteRenderer> sprite = alarm->GetComponentInChildren<engine::SpriteRenderer>();
        while (sprite && sprite->color.a < 0.5f) co_await NextFrame();
    }
    if (!FieldGeometry::IsLane(alarmLane)) alarmLane = kMovedLane;
    stopSpawnTimer = true;
    co_await Fly({10, static_cast<float>(alarmLane)}, 1, 1, true);
    co_await Say(4);
    co_await Fly(kPerch, 1, -1, true);

    // 13.-14. The hand shows how to drag the Ruby onto that lane; the soldier comes once it is there.
    SetLookPlayer(false);
    Defender* ruby = FirstDefender();
    engine::Handle<Defender> rubyHandle = ruby;
    const float movedY = static_cast<float>(alarmLane);
    if (ruby != nullptr) {
        StartHandDemonstration(ruby->transform().Position().XY(), {2, movedY});
        while (!GridController::isChoosingMove) co_await NextFrame();
        handCursorLerp = false;
        while (rubyHandle && (rubyHandle->transform().Position().y != movedY || rubyHandle->isMoving)) {
            // Dragged onto another lane: the demonstration starts again from where the Ruby stands now.
            const engine::Vec2 at = rubyHandle->transform().Position().XY();
            if (!rubyHandle->isMoving && !GridController::isChoosingMove && !handCursorLerp && at != handPosition) {
                StartHandDemonstration(at, {2, movedY});
            } else if (handCursorLerp && GridController::isChoosingMove) {
                handCursorLerp = false;
            }
            co_await NextFrame();
        }
    }
    ShowHandCursor(false, handPosition);
    stopSpawnTimer = false;

    // 15.-16. The second soldier falls; another cheer, and the third wave is announced.
    co_await LaneComesAndClears(alarmLane);
    co_await WaitSeconds{0.5f};
    co_await CelebrateAndWait();
    co_await spawner->StartSequence(spawner->AnnounceWave(2));

    // 17.-19. Two soldiers at once: the player buys a second Ruby.
    SetLookPlayer(true);
    co_await Say(5);
    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateIntoCave(true));
    if (Defender* first = FirstDefender()) first->isDead = false;
    if (rubyButton) {
        rubyButton->ResetTrigger(EggButtonRig::kReady);
        FireTrigger(rubyButton, EggButtonRig::kStart);
    }
    // The bar has been off since the first egg was sent: the Ruby's card follows the meat from now on.
    UIManager::EnableButtons();
    if (PointManager* points = PointManager::instance.Get(); points != nullptr && points->currentPoints <= 99) {
        if (MeatDrop* drop = FirstMeatDrop()) co_await PointAtMeatUntilPicked(*drop);
    }
    while (!ButtonCoolingDown(Egg::Ruby)) {
        ShowHandCursor(true, GridController::isPlacing ? kSecondRubySquare : kRubyButtonAt);
        co_await NextFrame();
    }
    ShowHandCursor(false, handPosition);
    co_await spawner->StartSequence(spawner->SendWave(2));

    // 20.-23. Both fall; the mascot introduces the meat plant.
    while (!LaneEmpty(4) || !LaneEmpty(1)) co_await NextFrame();
    co_await WaitSeconds{0.3f};
    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateOutOfCave());
    SetLookPlayer(true);
    co_await Say(6);
    Show(blockScreen, true);
    if (plantButton) {
        plantButton->ResetTrigger(EggButtonRig::kReady);
        FireTrigger(plantButton, EggButtonRig::kStart);
    }
    co_await WaitSeconds{0.9f};
    co_await Say(7);
    Show(blockScreen, true);
    co_await Fly(kCloseUp, kCloseUpScale, -1, true);
    co_await Say(8);
    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateIntoCave(true));

    // 24. Meat for the plant, if the player is short of it.
    if (PointManager* points = PointManager::instance.Get(); points != nullptr && points->currentPoints <= 49) {
        std::vector<engine::Handle<MeatDrop>> drops(points->meatDrops.begin(), points->meatDrops.end());
        for (auto& h : drops) {
            if (h && !h->picked && !h->IsFree()) co_await PointAtMeatUntilPicked(*h);
        }
        ShowHandCursor(false, handPosition);
        co_await NextFrame();
    }

    // 25. The first meat plant, on a lane no dragon holds.
    const float plantY = static_cast<float>(PlantLane());
    while (!ButtonCoolingDown(Egg::Plant)) {
        ShowHandCursor(true, GridController::isPlacing ? Vec2{1, plantY} : kPlantButtonAt);
        co_await NextFrame();
    }

    // 26. Free play: the bar (its cancel button too), the clock and the waves from the fourth on.
    ShowHandCursor(false, handPosition);
    BringInCancelButton();
    Show(timeBar, true);
    if (GameStatus* status = GameStatus::instance.Get()) {
        status->SetWaveMarkersAndStartTrackingTime(kWaveOfFreePlay);
        // On the level status, with the day's clock: a lost day stops them together.
        status->StartSequence(spawner->SpawnAllWaves(kWaveOfFreePlay));
    }
    co_await NextFrame();
    isOn = false;

    // 27.-28. When the fourth wave is over, the mascot's last words (unless the day has already ended).
    engine::Handle<EnemySpawner> spawnerHandle = spawner;
    while (spawnerHandle && spawnerHandle->waveIndex < kWaveOfFreePlay + 1) co_await NextFrame();
    co_await WaitSeconds{1};
    while (spawnerHandle && spawnerHandle->enemiesLeftToSpawnWave > 0) co_await NextFrame();
    while (spawnerHandle && spawnerHandle->enemiesAlive > 0) co_await NextFrame();
    co_await WaitSeconds{1};
    if (!GameStatus::gameOver && mascotHandle) {
        co_await mascot->StartSequence(mascot->AnimateOutOfCave());
        if (!GameStatus::gameOver) co_await Fly(kLastWordsAt, 1, 1, true);
        if (!GameStatus::gameOver && mascotHandle) {
            if (engine::SortingGroup* group = mascot->mySortingGroup.Get()) group->sortingOrder = kLastWordsOrder;
            co_await Say(9);
            if (engine::SortingGroup* group = mascotHandle ? mascot->mySortingGroup.Get() : nullptr)
                group->sortingOrder = MascotBehavior::kOutOrder;
            if (!GameStatus::gameOver && mascotHandle) co_await mascot->StartSequence(mascot->AnimateIntoCave(false));
        }
    }

    // 29. The lesson is done; the day ends by its clock as any day.
    if (GameSettings::TutorialDone() < 1) GameSettings::SetTutorialDone(1);
}

}  // namespace kivalor
