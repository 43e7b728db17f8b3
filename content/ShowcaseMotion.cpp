/*
 * Poses the wings and body from the game clock on each update and gives the bolt a new path on a
 * timer. Every handle is tested before use, so an unset part leaves the others moving.
 */
#include "content/ShowcaseMotion.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {
constexpr float kBoltInterval = 0.08f;
constexpr int kBoltSegments = 12;
constexpr float kBoltJitter = 0.22f;
}  // namespace

void ShowcaseMotion::OnUpdate() {
    auto t = static_cast<float>(engine::Time::GameTime());
    float flap = 25 * std::sin(t * 9);
    // The two angles add up to 180, so the wings mirror each other: a flap of 25 gives 125 and 55
    // degrees.
    if (leftWing) leftWing->transform().SetLocalRotationZ(150 - flap);
    if (rightWing) rightWing->transform().SetLocalRotationZ(30 + flap);
    if (body) {
        engine::Vec3 p = body->transform().LocalPosition();
        body->transform().SetLocalPosition({p.x, 0.08f * std::sin(t * 4.5f), p.z});
    }
    // Starts at 1, beyond the interval, so the first update already makes a jagged path.
    sinceBolt += engine::Time::DeltaTime();
    if (sinceBolt >= kBoltInterval) Rebolt();
}

void ShowcaseMotion::Rebolt() {
    // Reset even without a bolt, so the next try waits a full interval.
    sinceBolt = 0;
    if (!bolt) return;
    std::vector<engine::Vec3> points;
    engine::Vec2 along = boltTo - boltFrom;
    // Unit length, so the jitter is a distance in world units.
    engine::Vec2 across = engine::Vec2{-along.y, along.x}.Normalized();
    for (int i = 0; i <= kBoltSegments; ++i) {
        float f = static_cast<float>(i) / kBoltSegments;
        // The ends stay put; the middle wanders most.
        float wander = (i == 0 || i == kBoltSegments) ? 0 : engine::Random::Range(-kBoltJitter, kBoltJitter);
        engine::Vec2 p = boltFrom + along * f + across * wander;
        points.push_back({p.x, p.y, 0});
    }
    bolt->SetPositions(std::move(points));
}

}  // namespace kivalor
