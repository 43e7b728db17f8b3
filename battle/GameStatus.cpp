/*
 * Runs a day from its opening fade to victory or defeat. After the fade the clock starts at once
 * or waits for the crystal choice; SetWaveMarkersAndStartTrackingTime then sets dayStarted, sizes
 * the time bar from the spawner's waves and starts StartTrackingTimeToWin, which launches the
 * spawner's schedule. The day ends through Win or GameOver, and the first of them to set gameOver
 * shuts the other out. Schedule and clock run as sequences of this object, so StopAllSequences
 * here ends both. Pausing and key presses are handled beside all this.
 */
#include "battle/GameStatus.h"

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/NightTransition.h"
#include "diagnostics/DebugWindow.h"
#include "diagnostics/Trailer.h"
#include "engine/Animator.h"
#include "engine/AudioSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/NavInput.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "field/GridController.h"
#include "field/GridCursor.h"
#include "field/MascotBehavior.h"
#include "field/MascotRig.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "menus/PauseButton.h"
#include "progression/CrystalManagerUI.h"
#include "progression/GameSettings.h"
#include "story/DialogueSystem.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::NextFrame;
using engine::Sequence;
using engine::Time;
using engine::WaitSeconds;
using engine::Mathf::Lerp;

constexpr Color kNightBar = Color::FromBytes(0, 50, 255, 255);
constexpr engine::Vec2 kMascotPerch{1, 6};
constexpr engine::Vec2 kMascotCloseUp{1.065f, 1.8f};
constexpr float kMascotCloseUpScale = 5;
}  // namespace

// gameOver is shared by the whole class and the time scale by the engine, so both outlive a scene.
// Without this reset a day left while paused would leave the next one standing still at time scale
// 0.
void GameStatus::OnCreate() {
    instance = this;
    paused = false;
    Time::SetTimeScale(1);
    gameOver = false;
    dayEnd = DayEnd::None;
    endGameDelegate.Clear();
    winGameDelegate.Clear();
    thisLevel = gameObject().GetScene().BuildIndex();
}

void GameStatus::OnFirstFrame() { StartSequence(FadeInAndOpenCrystalUI()); }

std::string GameStatus::DayCaption(int day) {
    if (day > kLastDay) return " ";
    return (GameSettings::EnglishElsePortuguese() ? "Day " : "Dia ") + std::to_string(day);
}

// The bar empties towards 0, so a marker sits where the fill's end will be at its moment: 15
// seconds into a 60 second day gives 0.75 of the width, the same as ShowFill with 45 seconds left.
float GameStatus::MarkerX(float marker, float total) { return (1 - marker / total) * kBarWidth; }

void GameStatus::SetVeil(Color color) const {
    if (!blockScreenBlack) return;
    if (auto* image = blockScreenBlack->GetComponent<engine::Image>()) image->color = color;
}

Sequence GameStatus::FadeInAndOpenCrystalUI() {
    SetVeil(Color::Black());
    if (blockScreenBlack) blockScreenBlack->SetActive(true);
    if (dayText) dayText->text = DayCaption(thisLevel);
    float t = 0;
    do {
        t += Time::DeltaTime();
        if (dayText) dayText->color = Lerp(Color::Transparent(), Color::White(), t);
        co_await NextFrame();
    } while (t < 1);
    co_await WaitSeconds{1};
    t = 0;
    do {
        t += Time::DeltaTime();
        SetVeil(Lerp(Color::Black(), Color::Transparent(), t));
        if (dayText) dayText->color = Lerp(Color::White(), Color::Transparent(), t);
        co_await NextFrame();
    } while (t < 1);
    if (blockScreenBlack) blockScreenBlack->SetActive(false);
    // Left 40 percent black while hidden. A fade that uses the veil later has to set its colour
    // first, as GameOver and FadeOut do.
    SetVeil(Color::Black().WithAlpha(0.4f));
    if (Tutorial::isOn || dayStarted) co_return;  // a scripted stage (or whoever started the day) has it
    // Days up to kLastDayWithoutCrystals start their clock here. Later ones only open the crystal
    // choice, and the scene with the highest index does neither.
    if (thisLevel <= kLastDayWithoutCrystals) {
        StartSequence(UIManager::StartAllButtons(true));
        CountTotalTimeSetTimeBarAndStartGame();
    } else if (thisLevel < engine::SceneManager::SceneCount() - 1 && !CrystalManagerUI::open) {
        // Not again once confirmed: the last day's confirmation (before the opening has ended) starts
        // no clock, and a second one would start the ordinary schedule on the boss's day.
        if (CrystalManagerUI* crystals = CrystalManagerUI::instance.Get();
            crystals && !crystals->disabled && !crystals->Confirmed())
            crystals->OpenCrystalUI();
    }
}

void GameStatus::CountTotalTimeSetTimeBarAndStartGame() {
    if (Tutorial::isOn) return;
    if (dayStarted) {
        engine::Log::Warning("the day has already started; it is not started again");
        return;
    }
    if (timeBar) timeBar->SetActive(true);
    SetWaveMarkersAndStartTrackingTime(0);
}

void GameStatus::SetWaveMarkersAndStartTrackingTime(int startingWaveIndex) {
    if (dayStarted) {
        engine::Log::Warning("the day's clock is already running; it is not started again");
        return;
    }
    // Set before anything starts, so a second call is turned away and two schedules cannot run in
    // one day.
    dayStarted = true;
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner != nullptr) {
        spawner->CountWavesTotalTime(timeTotal, waveMarkers, startingWaveIndex);
    } else {
        // With no spawner the empty wave list still gives a total of 0.2 seconds, which keeps the
        // division by timeTotal in ShowFill away from zero.
        EnemySpawner::CountWavesTotalTime({}, 0, 0, timeTotal, waveMarkers);
    }
    PlaceWaveMarkers();
    StartSequence(StartTrackingTimeToWin());
}

void GameStatus::PlaceWaveMarkers() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (!timeBar || spawner == nullptr) return;
    // A marker of 0 belongs to a wave before the starting index. The default firstNightWave of 99
    // means a day without night, where the second test leaves the markers alone.
    for (std::size_t i = 0; i < waveMarkers.size(); ++i) {
        // Night waves are not announced on the bar.
        if (waveMarkers[i] == 0 || static_cast<int>(i) >= spawner->firstNightWave) continue;
        engine::GameObject& marker = gameObject().GetScene().Instantiate(waveMarkerPrefab, timeBar.Get());
        marker.SetName("waveMarker " + std::to_string(i));
        marker.transform().SetLocalPosition({MarkerX(waveMarkers[i], timeTotal), 0, 0});
    }
}

void GameStatus::ShowFill() const {
    // timeLeft can end a fraction of a frame below 0, which must not give a negative width.
    float width = timeLeft > 0 ? timeLeft / timeTotal * kBarWidth : 0.0f;
    if (timeBarFill) timeBarFill->size = {width, kBarHeight};
    if (barMarker) barMarker->transform().SetLocalPosition({width + 0.05f, 0.2f, 0});
}

Sequence GameStatus::StartTrackingTimeToWin() {
    timeLeft = timeTotal;
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner != nullptr && spawner->firstNightWave == 0 && timeBar) {
        if (auto* bar = timeBar->GetComponent<engine::SpriteRenderer>()) bar->color = kNightBar;
    }
    // The schedule runs on the level status: stopping its sequences stops the waves too.
    if (spawner != nullptr && !Tutorial::isOn) StartSequence(spawner->SpawnAllWaves(0));
    // The clock stands still in dialogues and after the day has ended. Reaching 0 does not win the
    // day; it only opens the check below.
    while (timeLeft > 0) {
        if (!gameOver && DialogueSystem::isClosed) {
            timeLeft -= Time::DeltaTime();
            ShowFill();
        }
        co_await NextFrame();
    }
    // The boss day ends only with the machine's fall: its wreck calls the victory, not a clear field.
    spawner = EnemySpawner::instance.Get();
    if (spawner != nullptr && spawner->Day() == EnemySpawner::kScriptedLaneDay) co_return;
    for (;;) {
        spawner = EnemySpawner::instance.Get();
        // Both tests are needed: the field can be empty between waves, and the last wave can be
        // sent while its enemies still live. An empty entry on a lane also holds the day open,
        // since it is counted in enemiesAlive.
        if (spawner != nullptr && spawner->endOfWaves && spawner->enemiesAlive <= 0) {
            levelComplete = true;
            Tutorial* tutorial = Tutorial::instance.Get();
            if (Tutorial::waitForCrystal && tutorial != nullptr)
                StartSequence(tutorial->GetCrystal());
            else
                StartSequence(Win());
            co_return;
        }
        co_await WaitSeconds{0.5f};
    }
}

void GameStatus::TakeLife() {
    if (gameOver) return;  // the day has already ended: a late arrival changes nothing
    life -= 1;
    engine::Trace::Event("life", {{"value", life}});
    if (life <= 0) {
        // The order matters: GameOver runs on this same object, so stopping the sequences after
        // starting it would stop it as well. The clock and the wave schedule end here.
        StopAllSequences();
        StartSequence(GameOver());
    }
}

void GameStatus::SendMascotHome(bool sad) {
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    if (mascot == nullptr) return;
    // A flight still under way would compete with the one SendMascotTo starts next.
    mascot->StopAllSequences();
    if (auto* animator = mascot->GetComponent<engine::Animator>()) {
        if (animator->HasParameter(MascotRig::kEmeraldAttack)) animator->SetBool(MascotRig::kEmeraldAttack, false);
        if (animator->HasParameter(MascotRig::kStop)) animator->SetTrigger(MascotRig::kStop);
        if (sad && animator->HasParameter(MascotRig::kLookSad)) animator->SetBool(MascotRig::kLookSad, true);
    }
}

engine::SequenceHandle GameStatus::SendMascotTo(engine::Vec2 point, float scale, bool lookPlayer) {
    // The flight runs on the mascot, so it ends with the mascot if the mascot goes.
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    if (mascot == nullptr) return {};
    return mascot->StartSequence(mascot->LerpToPoint(point, scale, -1, lookPlayer, 1));
}

Sequence GameStatus::GameOver() {
    if (gameOver) co_return;  // a day ends once
    if (GridController* grid = GridController::instance.Get()) grid->ClearAll();
    // Set before the first wait, so a Win or a second GameOver started in the meantime returns at
    // its guard. The spawner's countdowns read it too and make no more enemies.
    gameOver = true;
    dayEnd = DayEnd::Lost;
    engine::Trace::Event("gameover", {{"day", thisLevel}});
    engine::Log::Info("day " + std::to_string(thisLevel) + " lost");
    co_await WaitSeconds{1};
    // Clears the 40 percent black left by the opening fade, so the veil can be active without
    // darkening the field yet.
    SetVeil(Color::Transparent());
    if (blockScreenBlack) blockScreenBlack->SetActive(true);
    if (!endGameDelegate.Empty()) endGameDelegate.Invoke();
    UIManager::DisableButtons();
    SendMascotHome(true);
    co_await WaitSeconds{1};
    co_await SendMascotTo(kMascotPerch, 1, false);
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayMusic(board->Theme_Fail, 0.5f, false);
    co_await WaitSeconds{1};
    co_await FadeOut(3);
    StartSequence(LerpGameOverWindow());
}

Sequence GameStatus::FadeOut(float duration) {
    SetVeil(Color::Transparent());
    if (blockScreenBlack) blockScreenBlack->SetActive(true);
    // A duration of 3 is half black after 1.5 seconds. A duration of 0 would skip the loop and
    // leave the veil clear.
    for (float t = 0; t < duration;) {
        t += Time::DeltaTime();
        SetVeil(Lerp(Color::Transparent(), Color::Black(), t / duration));
        co_await NextFrame();
    }
}

Sequence GameStatus::LerpGameOverWindow() const {
    if (!gameOverWindow) co_return;
    for (engine::Transform* child : gameOverWindow->gameObject().transform().Children())
        child->gameObject().SetActive(true);
    // Real time, so the window opens whatever the time scale; it is full size half way through.
    for (float t = 0; t < 1;) {
        t += Time::UnscaledDeltaTime();
        // SmootherStep(0.5) is 0.5, so p is 1 at half time and climbs to 2 by the end; the window
        // keeps its full size from there only if Lerp holds its end value beyond 1.
        float p = engine::Mathf::SmootherStep(t) / 0.5f;
        if (gameOverWindow) {
            gameOverWindow->SetSize({Lerp(0, kGameOverWindowSize.x, p), Lerp(0, kGameOverWindowSize.y, p)});
        }
        co_await NextFrame();
    }
}

Sequence GameStatus::Win() {
    if (gameOver) co_return;  // a day ends once: never a second victory, never one after a defeat
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    NightTransition* night = NightTransition::instance.Get();
    if (spawner != nullptr && spawner->dawnAtEnd && night != nullptr && night->isNight)
        night->StartSequence(night->FadeToDay());
    if (GridController* grid = GridController::instance.Get()) grid->ClearAll();
    // Progress is recorded before the first wait, so leaving the scene during the celebration does
    // not lose it.
    SaveLevelDone();
    gameOver = true;
    dayEnd = DayEnd::Won;
    engine::Trace::Event("win", {{"day", thisLevel}});
    engine::Log::Info("day " + std::to_string(thisLevel) + " won");
    UIManager::DisableButtons();
    SoundBoard* board = SoundBoard::instance.Get();
    if (board != nullptr && board->mySFXPlayer) board->mySFXPlayer->Stop();
    SendMascotHome(false);
    co_await engine::WaitFrames{2};
    co_await SendMascotTo(kMascotPerch, 1, false);
    if (!winGameDelegate.Empty()) winGameDelegate.Invoke();
    // Looked up again after the waits, during which the board may have gone; the same holds for
    // the spawner further down.
    board = SoundBoard::instance.Get();
    if (board != nullptr) {
        board->PlaySFX(board->cheer, 0, 1);
        board->PlayMusic(board->Theme_VictoryIn, 0, true);
        board->PlayMusic(board->Theme_VictoryOut, 3.95f, true);
    }
    co_await WaitSeconds{4};
    // Not waited for, unlike the flight to the perch: the success dialogue is called while the
    // mascot is still on its way.
    SendMascotTo(kMascotCloseUp, kMascotCloseUpScale, true);
    spawner = EnemySpawner::instance.Get();
    if (DialogueSystem* dialogue = DialogueSystem::instance.Get())
        dialogue->SuccessDialogue(spawner != nullptr ? spawner->successDialogue : std::string());
}

void GameStatus::SaveLevelDone() const {
    // The value is only raised: replaying day 3 with 7 days done leaves 7.
    if (GameSettings::LevelDone() < thisLevel) GameSettings::SetLevelDone(thisLevel);
}

void GameStatus::PauseGame() {
    DialogueSystem* dialogue = DialogueSystem::instance.Get();
    if (!paused) {
        paused = true;
        engine::AudioSystem::SetPaused(true);
        if (dialogue != nullptr && dialogue->continueButton) dialogue->continueButton->SetActive(false);
        // Time scale 0 holds whatever counts DeltaTime, such as the day's clock and the spawn
        // countdowns. LerpGameOverWindow counts unscaled time and is not held.
        Time::SetTimeScale(0);
    } else {
        GameSettings::Save();  // volume changes made in the options persist
        paused = false;
        Time::SetTimeScale(1);
        if (dialogue != nullptr && dialogue->continueButton) dialogue->continueButton->SetActive(true);
        engine::AudioSystem::SetPaused(false);
    }
}

void GameStatus::OnUpdate() { Keys(); }

void GameStatus::Keys() {
    using engine::Input;
    using engine::Key;
    if (engine::Platform::IsHandheld()) return;  // keys are a desktop's
    if (engine::Platform::IsDevEnvironment()) DebugKeys();
    GridController* grid = GridController::instance.Get();
    PauseButton* pause = PauseButton::instance.Get();
    // Escape (a pad's B) puts back a dragon the keys hold, drops a choice, or else pauses; Start pauses.
    if (engine::NavInput::Pressed(engine::NavAction::Cancel)) {
        GridCursor* cursor = GridCursor::instance.Get();
        if (cursor != nullptr && cursor->Carrying())
            cursor->DropCarried();
        else if (!paused && !Tutorial::isOn && grid != nullptr && grid->IsChoosing())
            grid->ClearAll();
        else if (pause != nullptr)
            pause->PauseGame();
    } else if (engine::NavInput::Pressed(engine::NavAction::Pause) && pause != nullptr) {
        pause->PauseGame();
    }
    if (Input::GetMouseButtonDown(Input::kRight) && !paused && !Tutorial::isOn && grid != nullptr && grid->IsChoosing())
        grid->ClearAll();
}

void GameStatus::DebugKeys() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::D)) {
        DebugWindow::ToggleDebug();
        DebugWindow::ToggleWindow();
    }
    // Everything below needs the debug window open and a character typed in this frame; D is
    // tested earlier because it is what opens the window.
    if (!DebugWindow::debugOpen || Input::InputString().empty()) return;
    // Win and GameOver check gameOver themselves, so these two keys change nothing once the day
    // has ended.
    if (Input::GetKeyDown(Key::W)) StartSequence(Win());
    if (Input::GetKeyDown(Key::L)) StartSequence(GameOver());
    if (Input::GetKeyDown(Key::KeypadPlus)) {
        if (PointManager* points = PointManager::instance.Get()) points->AddPoints(100);
    }
    if (Input::GetKeyDown(Key::Keypad0)) UIManager::EndAllCooldowns();
    // 0 means no lane was typed; DebugSpawn turns away numbers outside the lanes.
    if (int lane = Trailer::TypedLane(); lane != 0) {
        if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->DebugSpawn(lane);
    }
}

}  // namespace kivalor
