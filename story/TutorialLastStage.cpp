// The last day. Night falls at once and the day breaks again; the mascot comes out to say what this
// morning brings, the herald announces the steam machine, a hiss of steam rolls over the hills and
// the great machine far off on them starts to move; the mascot screams, the boss's music starts and
// the mascot rallies the player up close. Then the bar comes in with the crystal screen, and once the
// player has confirmed it the machine's wave is sent. A player who has seen all this and says "no"
// to seeing it again gets the crystal screen at once, the banner and the boss's music, and the
// machine some seconds later. The fight itself is the boss's.
#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/NightTransition.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "field/MascotBehavior.h"
#include "field/UIManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/GameSettings.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::NextFrame;
using engine::Sequence;
using engine::Vec2;
using engine::WaitSeconds;

constexpr int kDay = Tutorial::kLastStageDay;
constexpr int kBossWave = 0;
constexpr const char* kBackgroundDragon = "BGDragon";
constexpr float kBeforeDawn = 5;
constexpr float kAfterDawn = 5;
constexpr Vec2 kOverTheField{5, 4};
constexpr Vec2 kCloseUp{0.55f, 1.8f};
constexpr float kCloseUpScale = 5;
constexpr float kBannerTime = 3;
// How long the boss's music plays before the machine comes, for a player who skips the talk.
constexpr float kBossMusicLeadIn = 23;

void TraceStep(const char* step) { engine::Trace::Event("last_stage", {{"step", step}}); }

SoundBoard* Board() { return SoundBoard::instance.Get(); }

void PlayBossTheme() {
    if (SoundBoard* board = Board()) board->PlayMusic(board->Theme_Boss, 0, true);
    TraceStep("boss_music");
}

// Sends the machine's wave and lets the day run.
void SendBossWave() {
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->StartSequence(spawner->SendWave(kBossWave));
    TraceStep("boss_wave");
}
}  // namespace

void Tutorial::WakeBackgroundDragon() const {
    engine::GameObject* dragon = gameObject().GetScene().Find(kBackgroundDragon);
    engine::Animator* figure = dragon != nullptr ? dragon->GetComponent<engine::Animator>() : nullptr;
    if (figure == nullptr) {
        engine::Log::WarningOnce("last-stage-dragon", "the last day has no far-off dragon to wake");
        return;
    }
    figure->SetEnabled(true);
    TraceStep("background_dragon");
}

// Opens the crystal screen and waits until the player has confirmed it (its confirmation does not
// start the day's clock while the stage is on). A day without the screen goes on at once.
Sequence Tutorial::CrystalScreenUntilConfirmed() {
    CrystalManagerUI* screen = CrystalManagerUI::instance.Get();
    if (screen == nullptr || screen->disabled) {
        engine::Log::Error("the last day needs the crystal screen; the machine comes without it");
        co_return;
    }
    screen->OpenCrystalUI();
    co_await WaitSeconds{1};
    while (CrystalManagerUI::open) co_await NextFrame();
    TraceStep("crystals_confirmed");
}

Sequence Tutorial::LastStage() {
    co_await WaitSeconds{kBeforeDawn};
    if (NightTransition* night = NightTransition::instance.Get()) co_await night->StartSequence(night->FadeToDay());
    TraceStep("dawn");
    co_await WaitSeconds{kAfterDawn};

    MascotBehavior* mascot = MascotBehavior::instance.Get();
    engine::Handle<MascotBehavior> mascotHandle = mascot;
    if (mascotHandle) {
        co_await mascot->StartSequence(mascot->AnimateOutOfCave());
        SetLookPlayer(true);
        co_await Say(0);
        co_await Fly(kOverTheField, 1, -1, true);
        co_await Say(1);
        SetLookPlayer(false);
    } else {
        engine::Log::Error("the last day's talk needs the mascot; the day goes on without it");
    }

    // The herald announces the machine while the mascot looks on.
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->StartSequence(spawner->AnnounceWave(kBossWave));
    TraceStep("banner");
    co_await WaitSeconds{kBannerTime};

    if (mascotHandle) {
        SetLookPlayer(true);
        co_await Say(2);
        co_await Fly(MascotBehavior::outsideCavePos, 1, -1, true);
    }
    if (SoundBoard* board = Board()) board->PlaySFX(board->steamDragon, 0, 1);
    TraceStep("steam");
    SetLookPlayer(false);
    co_await WaitSeconds{1};
    WakeBackgroundDragon();
    co_await WaitSeconds{1};
    if (mascotHandle) mascot->Scream();
    PlayBossTheme();
    co_await WaitSeconds{2};

    if (mascotHandle) {
        SetLookPlayer(true);
        co_await Fly(kCloseUp, kCloseUpScale, -1, true);
        co_await Say(3);
        SetLookPlayer(false);
        if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateIntoCave(true));
    }

    // The bar and the crystals; the machine comes once they are set.
    StartSequence(UIManager::StartAllButtons(true));
    BringInCancelButton();
    co_await CrystalScreenUntilConfirmed();
    SendBossWave();
    if (GameSettings::TutorialDone() < kDay) GameSettings::SetTutorialDone(kDay);
    isOn = false;
}

Sequence Tutorial::LastStageNoCutscene() {
    if (NightTransition* night = NightTransition::instance.Get()) night->StartSequence(night->FadeToDay());
    BringInCancelButton();
    co_await CrystalScreenUntilConfirmed();
    isOn = false;
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
        TraceStep("banner");
        co_await spawner->StartSequence(spawner->AnnounceWave(kBossWave));
    }
    PlayBossTheme();
    co_await WaitSeconds{kBossMusicLeadIn};
    SendBossWave();
}

}  // namespace kivalor
