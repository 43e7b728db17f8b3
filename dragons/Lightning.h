#pragma once
// The bolt a Topaz sneezes: every enemy ahead of its mouth in its lane (and the lanes above and below
// with the red crystal) is struck at once, then a jagged line is drawn from the mouth through them in
// order along the lane, twice with fresh jags a few hundredths of a second apart, and fades. With the
// red crystal a target close to the bolt gets a short branch of its own instead.
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace kivalor {

class Lightning : public engine::Component {
public:
    static constexpr float kSegmentSize = 0.15f;
    static constexpr float kBranchReach = 1.5f;  // a nearer target gets its own branch (red crystal)
    static constexpr float kRedrawSeconds = 0.03f;
    static constexpr float kShockSeconds = 2.2f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeStrength = 0.1f;
    static constexpr float kFadeAlpha = 0.9f;
    // A walk that has not arrived after this many steps (a template whose jags never converge) jumps
    // to its target.
    static constexpr int kMaxStepsPerTarget = 4000;
    // Carried by every drawn line, so that whatever meets one knows it for the Topaz's lightning.
    static constexpr const char* kLineTag = "Spell: Lightning";

    // ---- template values ----
    float width = 0.1f;
    float fadeTime = 0.4f;
    float segmentSize = kSegmentSize;
    float segmentVariation = 0.4f;  // the shortest step, as a fraction of segmentSize
    float maxMidOffset = 0.6f;      // how far each step's direction may wander
    engine::AudioClipRef lightningSFX;
    engine::Handle<engine::LineRenderer> lineRenderer;  // the drawn lines are copies of it
    engine::Prefab shockFX;                             // crackles on every enemy struck

    // ---- state ----
    engine::Gradient originalGradient;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Strikes, draws and sounds one bolt; returns how many enemies it struck (0: nothing happens).
    int CastLightning(bool chain);
    engine::Sequence DrawBolt(std::vector<engine::Handle<engine::LineRenderer>> lines, engine::Vec2 origin,
                              std::vector<engine::Vec2> targets, bool chain);
    // One jagged line from origin through the targets. With chain, a target within kBranchReach of
    // the walk is left out of it and returned, with the point it branches from, for a line of its own.
    struct Branch {
        engine::Vec2 from, to;
    };
    std::vector<Branch> Walk(engine::LineRenderer& line, engine::Vec2 origin, const std::vector<engine::Vec2>& targets,
                             bool chain) const;
    // A direction nudged by up to `deviation` and made unit length again.
    static engine::Vec2 Randomize(engine::Vec2 vector, float deviation);

private:
    engine::LineRenderer* NewLine();
    std::vector<engine::Handle<engine::GameObject>> liveLines;
};

}  // namespace kivalor
