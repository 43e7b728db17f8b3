/*
 * Describes one pop of confetti as a recipe and attaches it to a Confetti component. Burst makes
 * one particle system per paper colour and one for the sparkles, each starting from Pile's common
 * settings and going off as soon as the recipe is instantiated. AddTo gives the component that
 * recipe and the sound, and the component decides when to spawn it.
 */
#include "content/ConfettiBurst.h"

#include <string>

#include "diagnostics/Confetti.h"
#include "engine/AudioClips.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {
using engine::Color;

// The dragons' colours and the meadow's flowers, each a pile of paper of its own so the scraps keep
// clean colours (a random blend of two would turn them muddy).
struct Paper {
    const char* name;
    Color color;
};
// One particle system is made for each entry, so a new colour here adds a pile and 12 more scraps.
// These six give 72 scraps a burst.
const Paper kPapers[] = {
    {"Ruby", Color::FromBytes(224, 69, 58)},      {"Topaz", Color::FromBytes(242, 178, 51)},
    {"Emerald", Color::FromBytes(61, 187, 110)},  {"Crystal", Color::FromBytes(127, 211, 240)},
    {"Tornado", Color::FromBytes(157, 127, 224)}, {"Pink", Color::FromBytes(245, 154, 192)},
};
constexpr int kScrapsPerColour = 12;

engine::Gradient FadeAtTheEnd() {
    // The colour keys stay white, so the paper's own colour is untouched. The alpha keys hold full
    // strength for 75 % of the life and then fall to zero: a scrap living 2 seconds starts to fade
    // at 1.5.
    return engine::Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, 0.75f}, {0, 1}});
}

// With the steady rate at zero, a pile throws nothing until the caller gives it a burst. It plays
// on awake, so spawning the recipe is all it takes to set it off.
engine::ParticleSystem& Pile(engine::GameObject& root, const std::string& name) {
    engine::GameObject& o = root.GetScene().CreateObject(name, &root);
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.playOnAwake = true;
    p.looping = false;
    p.rateOverTime = 0;
    p.simulationSpace = engine::ParticleSpace::World;
    p.sortingOrder = ConfettiBurst::kOrder;
    return p;
}
}  // namespace

engine::Prefab ConfettiBurst::Burst() {
    return {"Confetti Burst", [](engine::GameObject& root) {
                for (const Paper& paper : kPapers) {
                    engine::ParticleSystem& p = Pile(root, std::string("Paper ") + paper.name);
                    p.duration = 2;
                    p.bursts = {{0, kScrapsPerColour}};
                    p.startLifetime = {1.5f, 2.2f};
                    p.startSpeed = {1.6f, 3.4f};
                    p.startSize = {0.14f, 0.22f};
                    p.startRotation = {0, 360};
                    // The range runs through zero, so scraps turn both ways, the fastest at one
                    // and a half turns a second.
                    p.angularVelocity = {-540, 540};
                    p.startColor = paper.color;
                    // A fraction of normal gravity, so the scraps drift down like paper.
                    p.gravityModifier = 0.3f;
                    p.shape.kind = engine::ParticleShape::Kind::Cone;
                    p.shape.angle = 60;
                    p.shape.radius = 0.15f;
                    p.sizeOverLifetime = engine::FloatCurve({{0, 0.6f}, {0.1f, 1}, {1, 0.85f}});
                    p.colorOverLifetime = FadeAtTheEnd();
                    p.sprite = &engine::Sprites::Get("battle/confetti");
                }
                // The pop itself: a ring of small white sparkles that fades quickly.
                engine::ParticleSystem& puff = Pile(root, "Puff");
                // Shorter than the paper's two seconds, and without gravity set, so the sparkles
                // mark the pop and are gone while the scraps still fall.
                puff.duration = 0.5f;
                puff.bursts = {{0, 14}};
                puff.startLifetime = {0.25f, 0.45f};
                puff.startSpeed = {1.5f, 2.8f};
                puff.startSize = {0.1f, 0.18f};
                puff.startColor = Color::FromBytes(255, 246, 216);
                puff.shape.kind = engine::ParticleShape::Kind::Circle;
                puff.shape.radius = 0.05f;
                puff.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
                puff.sprite = &engine::Sprites::Get("dragons/spark");
            }};
}

Confetti& ConfettiBurst::AddTo(engine::GameObject& object) {
    auto& confetti = object.AddComponent<Confetti>();
    // The component keeps the recipe, not a burst, so it can spawn as many as it needs.
    confetti.confetti = Burst();
    confetti.poof = engine::AudioClips::Get(kPoofClip);
    return confetti;
}

}  // namespace kivalor
