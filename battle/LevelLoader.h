#pragma once
// The scene loader every scene holds: it takes the stored settings when the scene starts, knows the
// campaign's order of scenes (the new-defender cut-scene comes before the days that bring a new
// dragon kind), covers each change of scene with a sliding curtain, and after the last scene shows
// the closing "Thank you for playing!" screen and goes back to the start screen.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec3.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace kivalor {

class LevelLoader : public engine::Component {
public:
    static constexpr int kStartScene = 0;
    // The curtain comes to rest over the view here; it is in place after 1 s and done after 2 s.
    static constexpr engine::Vec3 kCurtainRest{6, 3.51f, 0};
    static constexpr float kCurtainSeconds = 2;
    static constexpr float kMusicFadeSeconds = 1;

    static inline engine::Handle<LevelLoader> instance;
    // The day the cut-scene leads to; it survives the change of scene.
    static inline int newDefenderNextScene = 0;

    int currentSceneIndex = 0;
    // The curtain: a widget on a screen canvas above everything else (or a world object), placed in
    // world units; it starts off screen.
    engine::Handle<engine::GameObject> transitionScreen;
    // The closing message, hidden until the end; its own text is shown in languages other than English.
    engine::Handle<engine::Label> thankYouText;
    // The plain ground the closing message fades in on, over whatever the scene still shows (its own
    // captions), so the message is the one line on the screen.
    engine::Handle<engine::Image> closingGround;

    void OnCreate() override;

    // A day from the start screen (delay 1 s) or the pause window's restart (delay 0). The days
    // that bring a new dragon kind go through the cut-scene first.
    void LoadScene(int sceneToLoad, float delay);
    // The success window's next (delay 0.2 s) and the ending: the next day, through the cut-scene
    // where one comes in between, or the closing screen after the last scene.
    void LoadNextScene(float delay);
    void LoadNewDefenderEvent(int originalScene, float delay);
    // The cut-scene's own end: the day it was shown for.
    void LoadAfterDefenderEvent();
    void LoadStartScene(float delay);

    // Whether choosing (or restarting) this day plays the new-defender cut-scene first.
    static bool EntersThroughNewDefender(int day);
    // Whether the day after this one goes through the cut-scene.
    static bool NextGoesThroughNewDefender(int finishedScene);
    // The cut-scene's scene: the campaign's last one.
    static int NewDefenderSceneIndex();

private:
    engine::Sequence LoadAfterWait(int sceneIndex, float delay, bool useTransition);
    engine::Sequence LerpTransition(bool end);
    // Scenes outside the campaign (or not in the build) are refused with a logged error.
    static bool InCampaign(int sceneIndex);
    void PlaceCurtain(engine::Vec3 world) const;
    engine::Vec3 CurtainPosition() const;
};

}  // namespace kivalor
