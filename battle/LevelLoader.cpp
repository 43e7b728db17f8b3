/*
 * Moves the game from one scene to the next, using the scene's build index as the day number, so
 * the day after scene 3 is scene 4. The public calls fade the music, pick the target and start
 * LoadAfterWait, which waits, draws the curtain and only then swaps scenes. A target that needs
 * the cut-scene is parked in the static newDefenderNextScene, which LoadAfterDefenderEvent reads
 * once the cut-scene is over. When no day is left, LerpTransition plays the closing screen and
 * returns to the start scene.
 */
#include "battle/LevelLoader.h"

#include <algorithm>
#include <string>

#include "audio/SoundBoard.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameSettings.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
// The days a new dragon kind hatches before, and the days whose win leads there.
constexpr int kDaysThroughNewDefender[] = {4, 7, 10, 15, 19};
constexpr float kClosingFadeSeconds = 1;
// Shorter than the message's one second, so the ground is opaque while the text is still fading
// in.
constexpr float kClosingGroundSeconds = 0.3f;
constexpr float kClosingHoldSeconds = 3;
constexpr float kClosingToStartSeconds = 4;
// Spans the closing fade and hold together: 1 s + 3 s.
constexpr float kClosingMusicFadeSeconds = 4;
constexpr const char* kNewDefenderSceneName = "NewDefender";

// Does nothing in a scene without a sound board.
void FadeMusicOut(float seconds) {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->MusicFadeOut(seconds);
}
}  // namespace

void LevelLoader::OnCreate() {
    GameSettings::Load();
    instance = this;
    currentSceneIndex = gameObject().GetScene().BuildIndex();
    const std::string& name = gameObject().GetScene().Name();
    engine::Trace::Event("scene", {{"index", currentSceneIndex}, {"name", name}});
    engine::Log::Info("scene " + std::to_string(currentSceneIndex) + " '" + name + "'");
}

bool LevelLoader::EntersThroughNewDefender(int day) {
    return std::find(std::begin(kDaysThroughNewDefender), std::end(kDaysThroughNewDefender), day) !=
           std::end(kDaysThroughNewDefender);
}

// Build indexes follow the days: finishing day 3 asks about day 4, which is in the list, so the
// answer is yes.
bool LevelLoader::NextGoesThroughNewDefender(int finishedScene) { return EntersThroughNewDefender(finishedScene + 1); }

int LevelLoader::NewDefenderSceneIndex() {
    // Found by name, so scenes built beyond the campaign (the engine showcase) never move it.
    int index = engine::SceneManager::BuildIndexOf(kNewDefenderSceneName);
    // A negative index means the name was not found; the last scene in the build then stands in.
    return index >= 0 ? index : engine::SceneManager::SceneCount() - 1;
}

bool LevelLoader::InCampaign(int sceneIndex) {
    // The upper bound is inclusive because the cut-scene passes through this check too.
    if (sceneIndex >= kStartScene && sceneIndex <= NewDefenderSceneIndex() &&
        engine::SceneManager::IsRegistered(sceneIndex)) {
        return true;
    }
    engine::Log::Error("scene loader: scene " + std::to_string(sceneIndex) + " is not a scene of the campaign (0 to " +
                       std::to_string(NewDefenderSceneIndex()) + "); staying here");
    return false;
}

void LevelLoader::LoadScene(int sceneToLoad, float delay) {
    // Checked before the fade, so a refused request leaves the music playing.
    if (!InCampaign(sceneToLoad)) return;
    FadeMusicOut(kMusicFadeSeconds);
    if (EntersThroughNewDefender(sceneToLoad)) {
        LoadNewDefenderEvent(sceneToLoad, delay);
        return;
    }
    StartSequence(LoadAfterWait(sceneToLoad, delay, true));
}

void LevelLoader::LoadNextScene(float delay) {
    FadeMusicOut(kMusicFadeSeconds);
    const int next = currentSceneIndex + 1;
    const int last = NewDefenderSceneIndex();
    // Both tests are needed: the cut-scene is only worth showing if a real day follows it. With
    // next at or past the cut-scene's own index there is none, and the closing screen plays.
    if (NextGoesThroughNewDefender(currentSceneIndex) && next < last) {
        LoadNewDefenderEvent(next, delay);
    } else if (next < last) {
        if (InCampaign(next)) StartSequence(LoadAfterWait(next, delay, true));
    } else {
        StartSequence(LerpTransition(true));
    }
}

void LevelLoader::LoadNewDefenderEvent(int originalScene, float delay) {
    FadeMusicOut(kMusicFadeSeconds);
    const int last = NewDefenderSceneIndex();
    if (!InCampaign(last)) return;
    // Set only after the cut-scene's index has been accepted, and static because this loader goes
    // away with its scene.
    newDefenderNextScene = originalScene;
    StartSequence(LoadAfterWait(last, delay, true));
}

void LevelLoader::LoadAfterDefenderEvent() {
    FadeMusicOut(kMusicFadeSeconds);
    if (!InCampaign(newDefenderNextScene)) return;
    StartSequence(LoadAfterWait(newDefenderNextScene, 0.2f, true));
}

void LevelLoader::LoadStartScene(float delay) {
    FadeMusicOut(kMusicFadeSeconds);
    StartSequence(LoadAfterWait(kStartScene, delay, true));
}

// The curtain is awaited in full before the load, so the old scene is covered when it is replaced.
// The closing screen passes false, its ground already hiding the view.
engine::Sequence LevelLoader::LoadAfterWait(int sceneIndex, float delay, bool useTransition) {
    co_await engine::WaitSeconds{delay};
    if (useTransition) co_await LerpTransition(false);
    engine::Trace::Event("scene_load", {{"from", currentSceneIndex}, {"to", sceneIndex}, {"curtain", useTransition}});
    engine::SceneManager::LoadScene(sceneIndex);
}

engine::Sequence LevelLoader::LerpTransition(bool end) {
    if (!end) {
        if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->menuCloseSFX, 0, 1);
        // Read once, before the loop: easing from the curtain's current place each frame would
        // bend the curve.
        const engine::Vec3 from = CurtainPosition();
        for (float t = 0; t < kCurtainSeconds;) {
            t += engine::Time::DeltaTime();
            // Progress is capped at 1, so the curtain arrives after 1 s and rests there until the
            // loop ends at 2 s.
            PlaceCurtain(engine::Mathf::Lerp(from, kCurtainRest, engine::Mathf::SmootherStep(std::min(t, 1.0f))));
            co_await engine::NextFrame();
        }
        co_return;
    }
    FadeMusicOut(kClosingMusicFadeSeconds);
    engine::Label* closingLabel = thankYouText.Get();
    if (closingLabel != nullptr && Texts::EnglishElsePortuguese() == TextLanguage::English)
        closingLabel->text = "Thank you for playing!";
    engine::Trace::Event("closing_screen", {{"text", closingLabel != nullptr ? closingLabel->text : std::string()}});
    if (engine::Label* label = closingLabel) {
        label->gameObject().SetActive(true);
        const engine::Color shown = engine::Color::White();
        engine::Color hidden = shown;
        hidden.a = 0;
        engine::Color groundShown = engine::Color::Black();
        if (engine::Image* ground = closingGround.Get()) {
            groundShown = ground->color;
            // Whatever opacity the scene gave the ground, it ends opaque; its hidden twin differs
            // only in alpha, so the colour doesn't shift during the fade.
            groundShown.a = 1;
            ground->gameObject().SetActive(true);
        }
        engine::Color groundHidden = groundShown;
        groundHidden.a = 0;
        float t = 0;
        // The last pass runs with t at 1 or more, so the message reaches full opacity before the
        // loop ends. The handles are looked up again each frame because a widget may vanish
        // between frames.
        do {
            t += engine::Time::DeltaTime();
            const float p = engine::Mathf::SmootherStep(std::min(t, 1.0f));
            if (engine::Label* l = thankYouText.Get()) l->color = engine::Mathf::Lerp(hidden, shown, p);
            // The ground is whole before the message shows much: the scene's last words are gone first.
            if (engine::Image* g = closingGround.Get())
                g->color = engine::Mathf::Lerp(groundHidden, groundShown, std::min(t / kClosingGroundSeconds, 1.0f));
            co_await engine::NextFrame();
        } while (t < kClosingFadeSeconds);
    }
    co_await engine::WaitSeconds{kClosingHoldSeconds};
    // From the first fade to the load takes about 8 s: 1 fading, 3 holding and 4 waiting here.
    // Without a label the fade is skipped and the rest still runs.
    co_await LoadAfterWait(kStartScene, kClosingToStartSeconds, false);
}

engine::Vec3 LevelLoader::CurtainPosition() const {
    engine::GameObject* curtain = transitionScreen.Get();
    // With no curtain the start equals the rest position, and LerpTransition still takes its two
    // seconds.
    if (curtain == nullptr) return kCurtainRest;
    if (auto* rect = curtain->GetComponent<engine::RectTransform>()) return rect->WorldPosition();
    return curtain->transform().Position();
}

void LevelLoader::PlaceCurtain(engine::Vec3 world) const {
    engine::GameObject* curtain = transitionScreen.Get();
    if (curtain == nullptr) return;
    curtain->SetActive(true);
    if (auto* rect = curtain->GetComponent<engine::RectTransform>()) {
        rect->SetWorldPosition(world);
    } else {
        curtain->transform().SetPosition(world);
    }
}

}  // namespace kivalor
