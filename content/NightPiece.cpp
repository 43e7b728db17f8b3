/*
 * Puts the night controller and its cricket loop on one object and gives both the same starting
 * state, so a scene that begins at night is already flagged as night when its loop plays.
 */
#include "content/NightPiece.h"

#include "battle/NightTransition.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace kivalor {

NightTransition& NightPiece::Build(engine::Scene& s, engine::GameObject* nightLook, bool startsAtNight) {
    engine::GameObject& host = s.CreateObject("Night Transition");
    auto& night = host.AddComponent<NightTransition>();
    night.isNight = startsAtNight;
    // Without a night look the controller's animator stays unset, but the crickets are still
    // prepared.
    if (nightLook != nullptr) night.animator = nightLook->GetComponent<engine::Animator>();
    // The crickets are silent by day; a night scene starts with them at full volume.
    auto& crickets = host.AddComponent<engine::AudioSource>();
    crickets.clip = engine::AudioClips::Get("crickets");
    crickets.loop = true;
    crickets.volume = startsAtNight ? 1.0f : 0.0f;
    crickets.playOnAwake = startsAtNight;
    night.crickets = crickets;
    return night;
}

}  // namespace kivalor
