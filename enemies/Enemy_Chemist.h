#pragma once
// The chemist: it walks in to the right edge of the field, picks a square at random, works out by
// trial a throw that comes down on it, shows its mark there (and, where its template asks, the
// flight line as the archer does), throws one firebomb and runs off to the right. A throw it cannot
// work out is not thrown: it gives up and runs. Wind during the aim spoils the throw.
#include <string_view>
#include <vector>

#include "combat/Enemy.h"
#include "enemies/ChemistThrow.h"
#include "enemies/FlightLinePreview.h"
#include "engine/AudioClip.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace kivalor {

class Enemy_Chemist : public engine::Copyable<Enemy_Chemist, Enemy> {
public:
    static constexpr float kAimFromX = 10.1f;    // it stops here, at the field's right edge
    static constexpr float kMarkDrop = 0.35f;    // the mark sits this far below the square's centre
    static constexpr float kReleaseDelay = 0.3f;
    static constexpr float kAfterFlight = 1;     // it watches this long past the bomb's flight
    static constexpr int kNotebookUnseen = 15;
    static constexpr int kNotebookPage = 16;

    // ---- designer values ----
    bool renderLine = false;
    engine::Handle<engine::GameObject> firePoint;
    engine::Handle<engine::GameObject> heldBomb;  // the flask in the hand; hidden at the throw
    engine::Prefab arrowPrefab;                   // the bomb
    engine::Prefab arrowPreview;                  // invisible: flown only to trace the path
    engine::Handle<engine::GameObject> targetSprite;
    engine::Handle<engine::LineRenderer> lineYellow;
    std::vector<engine::AudioClipRef> shout;
    std::vector<engine::AudioClipRef> attack;
    std::vector<engine::AudioClipRef> die;

    // ---- state ----
    engine::Handle<engine::Body2D> newArrow;
    float g = 0;
    float angle = 0;
    float angleRad = 0;
    engine::Vec2 target;
    float targetDistance = 0;
    float velocityRaw = 0;
    float velX = 0;
    float velY = 0;
    float timeOfFlight = 0;
    float x0 = 0;
    float y0 = 0;
    bool isAiming = false;
    bool throwFound = false;  // the search settled on a throw
    bool thrown = false;

    // The last square drawn, by any chemist.
    static int getX;
    static int getY;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAnimationEvent(std::string_view eventName) override;
    void PlayRandomShout() override;
    void PlayRandomDeath() override;
    void DeathSequence(bool onScreenDeath) override;
    // Its mark and its line go with it.
    void OnDestroy() override;

    void WalkConditions();
    // A square from columns 1–5 and rows 1–5, whoever stands there.
    static engine::Vec2 GetTarget();
    // Called by the throw at its release frame: the bomb flies.
    void ShootArrow();
    engine::Vec3 FirePoint() const;

private:
    engine::Sequence AimAndShoot();
    engine::Sequence CalculateAllVariables();
    engine::Sequence RenderTrajectoryAndShoot();
    void PlayRandom(const std::vector<engine::AudioClipRef>& clips);
    void ClearPreview();
    void Report(const char* what);

    FlightLinePreview preview;
};

}  // namespace kivalor
