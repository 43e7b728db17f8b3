#pragma once
// Night and day on the battlefield: whether it is night (the herald keeps quiet and rogues come
// unannounced), the night's look (an animation of darkening and lights, driven by the animator's
// "night" switch) and its sound (a cricket loop that rises to the music's volume, and the night
// theme), and the dawn with its birds and rooster.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace kivalor {

class NightTransition : public engine::Component {
public:
    // The night animation is made to last this long at speed 1.
    static constexpr float kNightAnimationSeconds = 3;
    // Cricket volume lost per second at dawn (4 s from full volume).
    static constexpr float kDawnCricketFade = 0.25f;
    static constexpr float kRoosterDelay = 2;

    static inline engine::Handle<NightTransition> instance;

    // The cricket loop; silent by day (its starting volume is the scene's).
    engine::Handle<engine::AudioSource> crickets;
    // The night look's animator (by default the one on the same object); its "night" switch
    // changes the scene's look.
    engine::Handle<engine::Animator> animator;
    bool isNight = false;

    void OnCreate() override;
    // Night falls over `duration` seconds; it counts as night from the start. The sequence goes on
    // until the crickets have risen to the music's volume and the night theme is scheduled (not with
    // noMusic).
    engine::Sequence FadeToNight(bool noMusic, float duration);
    // Day breaks: the crickets fade (about 4 s from full volume), then the birds, then the rooster.
    engine::Sequence FadeToDay();
};

}  // namespace kivalor
