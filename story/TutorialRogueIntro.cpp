// The twelfth day's lesson: night falls over the field, the mascot warns of rogues, and one creeps
// in on the fourth row. The player has a few seconds to find it by its shimmer; if they don't, the
// mascot laughs at being fooled and the hand points at the rogue until it is tapped. Found, it runs
// back off the field; then the night's own waves come.
#include <algorithm>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/NightTransition.h"
#include "combat/CombatantIds.h"
#include "enemies/Enemy_Rogue.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "field/MascotBehavior.h"
#include "progression/GameSettings.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::NextFrame;
using engine::Sequence;
using engine::Vec2;
using engine::WaitSeconds;

constexpr int kDay = 12;
constexpr int kRogueLane = 4;
constexpr engine::Vec3 kRogueEntry{11.3f, 4, -1};  // where the spawner brings its soldiers in
constexpr float kNightFall = 3;
constexpr float kTimeToFind = 5;
constexpr Vec2 kCloseUp{0.55f, 1.8f};
constexpr float kCloseUpScale = 5;
constexpr Vec2 kWatchingFrom{4, 5};
constexpr Vec2 kHandOffset{0.1f, -0.1f};

void TraceStep(const char* step) { engine::Trace::Event("rogue_lesson", {{"step", step}}); }

Enemy* FirstEnemy() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<Enemy>() : nullptr;
}

// The lesson's rogue has been found and has finished its jump (it is back on its row's list), has
// slipped past the field, or is gone.
bool FoundOrGone(const Enemy_Rogue* rogue) {
    if (rogue == nullptr || rogue->isDead) return true;
    if (rogue->hasCrossedGrid) return true;
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return !rogue->isHidden;
    const auto& lane = spawner->enemiesOnLane[kRogueLane];
    return std::any_of(lane.begin(), lane.end(), [](const engine::Handle<Enemy>& h) { return h.Get() != nullptr; });
}
}  // namespace

Sequence Tutorial::RogueIntro() {
    co_await WaitSeconds{3};
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    if (mascot == nullptr || !roguePrefab.Valid()) {
        engine::Log::Error("the rogue's lesson needs the mascot and the rogue; the day starts without it");
        StartNormalDay();
        co_return;
    }
    engine::Handle<MascotBehavior> mascotHandle = mascot;
    if (NightTransition* night = NightTransition::instance.Get())
        co_await night->StartSequence(night->FadeToNight(true, kNightFall));
    TraceStep("night");
    co_await WaitSeconds{1};

    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateOutOfCave());
    SetLookPlayer(true);
    co_await Say(0, rogueIntroDialogue);

    engine::GameObject& made = gameObject().GetScene().Instantiate(roguePrefab, kRogueEntry);
    made.SetName(roguePrefab.name + " lesson");
    engine::Handle<Enemy_Rogue> rogue = made.GetComponent<Enemy_Rogue>();
    if (Enemy_Rogue* r = rogue.Get()) r->templateId = roguePrefab.name;
    engine::Trace::Event(
        "spawn",
        {{"template", roguePrefab.name}, {"name", made.Name()}, {"lane", kRogueLane}, {"id", CombatantIds::Of(made)}});
    TraceStep("rogue");
    SetLookPlayer(false);
    co_await WaitSeconds{1};

    co_await Fly(kCloseUp, kCloseUpScale, -1, true);
    co_await Say(1, rogueIntroDialogue);
    co_await Fly(MascotBehavior::outsideCavePos, 1, -1, false);

    // A few seconds to find it, counted in game time.
    for (float t = 0; rogue && rogue->isHidden && t < kTimeToFind;) {
        t += engine::Time::DeltaTime();
        co_await NextFrame();
    }
    if (!rogue || !rogue->isHidden) {
        TraceStep("found");
        co_await WaitSeconds{0.3f};
        if (mascotHandle) mascot->Scream();
        co_await WaitSeconds{2};
        SetLookPlayer(true);
        co_await Say(2, rogueIntroDialogue);
        co_await NextFrame();
    } else {
        TraceStep("missed");
        co_await Fly(kWatchingFrom, 1, -1, false);
        if (mascotHandle) mascot->WinSequence();
        SetLookPlayer(true);
        co_await Say(3, rogueIntroDialogue);
        if (Enemy* first = FirstEnemy()) ShowHandCursor(true, first->transform().Position().XY() + kHandOffset);
        co_await NextFrame();
        SetLookPlayer(true);
        co_await Say(4, rogueIntroDialogue);
        // The hand follows it until the player finds it.
        while (!FoundOrGone(rogue.Get())) {
            const Vec2 at = rogue->transform().Position().XY() + kHandOffset;
            if (HandShown()) {
                PlaceHand(at);
            } else {
                ShowHandCursor(true, at);
            }
            co_await NextFrame();
        }
        ShowHandCursor(false, handPosition);
        TraceStep("found");
        if (mascotHandle) mascot->Scream();
        // It runs back off the field, the only enemy there is.
        for (;;) {
            EnemySpawner* spawner = EnemySpawner::instance.Get();
            if (spawner == nullptr || spawner->enemiesAlive != 1) break;
            co_await NextFrame();
        }
        co_await NextFrame();
    }

    SetLookPlayer(true);
    co_await Say(5, rogueIntroDialogue);
    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateIntoCave(true));
    co_await NextFrame();

    TraceStep("day");
    StartNormalDay();
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayMusic(board->Theme_Night, 0, true);
    if (GameSettings::TutorialDone() < kDay) GameSettings::SetTutorialDone(kDay);
}

}  // namespace kivalor
