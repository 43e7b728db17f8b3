#pragma once
// The archer: she stops on the field and shoots arrows in a high arc over the front dragons of her
// lane at the one farthest back. Before each shot she shows where it will land: a mark under the
// victim and a yellow line tracing the exact flight, filled with dark red from her towards the
// victim; when it is full she lets go. Wind and a flight order spoil the aim. While a dragon stands
// within three squares of her (too close to shoot over) she walks on and fights as any soldier.
#include <string_view>
#include <vector>

#include "combat/Enemy.h"
#include "enemies/FlightLinePreview.h"
#include "engine/AudioClip.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"

namespace kivalor {

class Defender;

// A launch that lands `distance` to the left at launch height, under gravity g: its angle rises
// five degrees per unit of distance. Not `valid` when no such launch exists (no distance, or one so
// long that the angle would pass 90 degrees).
struct ArcherShot {
    float angle = 0;  // distance × -5; the launch angle in degrees is its absolute value
    float angleRad = 0;
    float velocityRaw = 0;
    float velX = 0;
    float velY = 0;
    engine::Vec2 velocityVector;  // (-velX, velY): leftwards and up
    float timeOfFlight = 0;
    float inverseDistance = 0;  // the range this launch gives on level ground (the distance again)
    bool valid = false;

    static ArcherShot Compute(float distance, float g);
};

class Enemy_Archer : public engine::Copyable<Enemy_Archer, Enemy> {
public:
    static constexpr float kAimFromX = 9.1f;          // she never aims from farther right
    static constexpr float kTooClose = 3;             // a dragon nearer than this: no shot over it
    static constexpr float kDegreesPerUnit = -5;
    static constexpr float kDeg2Rad = 0.017453292f;
    static constexpr float kMarkDrop = 0.35f;         // the target mark sits this far below the victim
    static constexpr float kFullLineHold = 0.3f;      // the full red line shows this long before the release
    static constexpr float kReloadAfterFlight = 1;    // seconds after an arrow's flight time
    static constexpr float kReloadWhenDisturbed = 0.5f;
    static constexpr int kNotebookUnseen = 7;         // notebook progress at or below which she opens her page
    static constexpr int kNotebookPage = 8;

    // ---- designer values ----
    std::vector<engine::AudioClipRef> shout;
    std::vector<engine::AudioClipRef> aim;
    std::vector<engine::AudioClipRef> die;
    engine::Handle<engine::GameObject> firePoint;  // where arrows and the preview arrow start
    engine::Prefab arrowPrefab;
    engine::Prefab arrowPreview;  // invisible: flown only to trace the path
    engine::Handle<engine::GameObject> targetSprite;
    engine::Handle<engine::LineRenderer> lineYellow;

    // ---- state ----
    engine::Handle<engine::Body2D> newArrow;
    float g = 0;
    float angleRad = 0;
    float angle = -45;
    float targetPos = 0;
    float arrowDistance = 0;
    float inverseDistance = 0;
    float velocityRaw = 0;
    float velX = 0;
    float velY = 0;
    engine::Vec2 velocityVector;
    float timeOfFlight = 0;
    float x0 = 0;
    engine::Handle<Defender> target;
    bool isAiming = false;

    Enemy_Archer();

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAnimationEvent(std::string_view eventName) override;
    void PlayRandomShout() override;
    void PlayRandomDeath() override;
    void DeathSequence(bool onScreenDeath) override;
    // Her mark and her line go with her.
    void OnDestroy() override;

    // Each frame: walk on unless busy, and start aiming once a target is in sight.
    void WalkConditions();
    // Behind others on her lane she keeps pace with the front of it.
    void SetMoveSpeed();
    // The rearmost dragon of her lane, or none while one stands within three squares of her.
    void GetTarget();
    // The launch at the target from the fire point, into the fields of the same names.
    void CalculateAllVariables();
    // Called by the release at its marked frame: the real arrow flies.
    void ShootArrow();

private:
    engine::Sequence AimAndShoot();
    engine::Sequence RenderTrajectoryAndShoot();
    bool Undisturbed() const;
    void PlayRandom(const std::vector<engine::AudioClipRef>& clips);
    void ReportAim(const char* what);
    void ClearPreview();
    engine::Vec3 FirePoint() const;

    FlightLinePreview preview;
    int voiceId = -1;
};

}  // namespace kivalor
