/*
 * Strikes the enemies ahead of the caster at once and draws a jagged bolt through them that then
 * fades. CastLightning gathers the targets, starts DrawBolt as a sequence and deals the damage
 * without waiting for it. DrawBolt has Walk lay out each line and, for a chained bolt, starts
 * itself again for the side branches. The drawing works from copied positions, so enemies that die
 * from the strike do not disturb it. Lines are copies of one template, listed in liveLines so that
 * they can be removed with the caster.
 */
#include "dragons/Lightning.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "diagnostics/CameraShake.h"
#include "dragons/Defender_Topaz.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/FieldGeometry.h"

namespace kivalor {

using engine::Vec2;
using engine::Vec3;

void Lightning::OnFirstFrame() {
    // Kept so DrawBolt can give each copy its full colours before fading it.
    if (engine::LineRenderer* line = lineRenderer.Get()) originalGradient = line->colorGradient;
}

void Lightning::OnDestroy() {
    // The copies have no parent, so they would outlive the caster if they were not destroyed here.
    // Those that have already faded away are skipped.
    for (const auto& handle : liveLines) {
        if (engine::GameObject* line = handle.Get(); line != nullptr && !line->IsDestroyed())
            engine::GameObject::Destroy(*line);
    }
    liveLines.clear();
}

void Lightning::OnUpdate() {
    // The developer's keys: a bolt now, plain or chained.
    if (!engine::Platform::IsDevEnvironment()) return;
    if (engine::Input::GetKeyDown(engine::Key::Num1)) CastLightning(false);
    if (engine::Input::GetKeyDown(engine::Key::Num2)) CastLightning(true);
}

engine::LineRenderer* Lightning::NewLine() {
    engine::LineRenderer* original = lineRenderer.Get();
    if (original == nullptr) return nullptr;
    // Drawn over the whole field, not inside the dragon's drawing group (which the enemies it strikes
    // would cover); its lines go with the caster all the same.
    engine::GameObject& copy = gameObject().GetScene().Instantiate(original->gameObject(), nullptr);
    copy.SetTag(kLineTag);
    // DrawBolt destroys its own lines without touching this list, so dead entries are dropped
    // whenever a new line is made.
    std::erase_if(liveLines, [](const engine::Handle<engine::GameObject>& h) { return !h.Get() || h->IsDestroyed(); });
    liveLines.emplace_back(copy);
    copy.SetActive(true);
    auto* line = copy.GetComponent<engine::LineRenderer>();
    // Starts with no points, so the template's own shape is not seen before Walk fills the line.
    if (line != nullptr) line->SetPositionCount(0);
    return line;
}

// Returns how many enemies the bolt passed through, counting those without health. With nobody in
// reach it returns 0 before any line, sound, shake or trace.
int Lightning::CastLightning(bool chain) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return 0;
    // The lane comes from the root's height, since the caster itself may sit higher or lower on
    // the dragon; its own x marks where the reach begins.
    const int lane = FieldGeometry::Lane(transform().Root().Position().y);
    const Vec3 mouth = transform().Position();
    // Everyone is gathered before anyone is struck: a death on the way must not change the list.
    std::vector<Vec2> targets;
    std::vector<engine::Handle<HealthControl>> struck;
    std::vector<engine::Handle<Enemy>> hit;
    for (const engine::Handle<Enemy>& entry : spawner->enemiesOnScene) {
        Enemy* enemy = entry.Get();
        if (enemy == nullptr || enemy->gameObject().IsDestroyed()) continue;
        const Vec3 at = enemy->transform().Position();
        const int itsLane = FieldGeometry::Lane(at.y);
        // From lane 2 a plain bolt reaches lane 2 only, a chained one lanes 1, 2 and 3.
        const bool inReach = itsLane == lane || (chain && std::abs(itsLane - lane) == 1);
        if (!inReach || at.x <= mouth.x) continue;
        targets.push_back(at.XY());
        struck.push_back(enemy->GetComponent<HealthControl>());
        hit.push_back(entry);
    }
    if (targets.empty()) return 0;
    // Orders the bolt from near to far. Only the positions are sorted; struck and hit keep the
    // gathering order and match each other, so an index into targets must not be used on them.
    std::stable_sort(targets.begin(), targets.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });

    std::vector<engine::Handle<engine::LineRenderer>> lines;
    for (int i = 0; i < 2; ++i) {
        if (engine::LineRenderer* line = NewLine()) lines.emplace_back(line);
    }
    // The lists go in by value because the sequence is still running after this method has
    // returned.
    StartSequence(DrawBolt(lines, mouth.XY(), targets, chain));
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(kShakeSeconds, kShakeStrength, 0, true);
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(lightningSFX, 0, 1);

    std::string ids;
    for (std::size_t i = 0; i < struck.size(); ++i) {
        Enemy* enemy = hit[i].Get();
        if (enemy != nullptr) ids += (ids.empty() ? "" : ",") + std::to_string(CombatantIds::Of(enemy->gameObject()));
        HealthControl* health = struck[i].Get();
        if (health == nullptr || enemy == nullptr) continue;  // gone, or nothing to hurt (an empty target)
        health->TakeDamage(Defender_Topaz::lgtDamage);
        if (shockFX.Valid()) {
            engine::Scene& scene = gameObject().GetScene();
            scene.Destroy(scene.Instantiate(shockFX, &enemy->gameObject()), kShockSeconds);
        }
    }
    engine::Trace::Event("lightning", {{"lane", lane},
                                       {"chain", chain},
                                       {"count", static_cast<long long>(targets.size())},
                                       {"targets", ids},
                                       {"damage", Defender_Topaz::lgtDamage}});
    return static_cast<int>(targets.size());
}

// Steps from the origin towards each target in turn, with a random length and a slightly bent
// direction each time, until one segment or less remains. In a chained bolt, a target within
// kBranchReach of the line's current end is returned as a branch instead, and the line does not
// move for it.
std::vector<Lightning::Branch> Lightning::Walk(engine::LineRenderer& line, Vec2 origin,
                                               const std::vector<Vec2>& targets, bool chain) const {
    std::vector<Branch> branches;
    line.SetPositionCount(1);
    line.SetPosition(0, Vec3{origin, 0});
    Vec2 current = origin;
    std::size_t index = 1;
    const float shortest = segmentSize * segmentVariation;
    for (Vec2 target : targets) {
        if (chain && Vec2::Distance(current, target) <= kBranchReach) {
            branches.push_back({current, target});
            continue;
        }
        for (int steps = 0; Vec2::Distance(current, target) > segmentSize; ++steps) {
            // Bent steps need not close in on the target, so after this many the end is simply
            // placed on it; otherwise the loop might never finish.
            if (steps == kMaxStepsPerTarget) {
                current = target;
                break;
            }
            // After the first target the count can run ahead of the index; it is brought back to
            // index + 1 when the next target is written.
            line.SetPositionCount(line.PositionCount() + 1);
            const Vec2 direction = Randomize((target - current).Normalized(), maxMidOffset);
            current += direction * std::abs(engine::Random::Range(shortest, segmentSize));
            line.SetPosition(index, Vec3{current, 0});
            ++index;
        }
        // The target is written but not kept: the next walk's first step goes over it.
        line.SetPositionCount(index + 1);
        line.SetPosition(index, Vec3{target, 0});
    }
    return branches;
}

engine::Sequence Lightning::DrawBolt(std::vector<engine::Handle<engine::LineRenderer>> lines, Vec2 origin,
                                     std::vector<Vec2> targets, bool chain) {
    for (const auto& handle : lines) {
        // Looked up again after each wait, since a line may have been destroyed in the meantime.
        engine::LineRenderer* line = handle.Get();
        if (line == nullptr) continue;
        for (const Branch& b : Walk(*line, origin, targets, chain)) {
            // A branch is drawn with chain off, so Walk returns no further branches for it and the
            // nesting stops at one level.
            if (engine::LineRenderer* twig = NewLine())
                StartSequence(DrawBolt({engine::Handle<engine::LineRenderer>(twig)}, b.from, {b.to}, false));
        }
        line->colorGradient = originalGradient;
        line->startWidth = width;
        // The wait falls between lines, so the second, with its own random path, appears a moment
        // after the first.
        co_await engine::WaitSeconds{kRedrawSeconds};
    }
    for (float fade = 1;;) {
        if (fade <= 0) break;
        for (const auto& handle : lines) {
            engine::LineRenderer* line = handle.Get();
            if (line == nullptr) continue;
            line->colorGradient =
                engine::Gradient(line->colorGradient.ColorKeys(), {{fade * kFadeAlpha, 0}, {fade * kFadeAlpha, 1}});
            line->startWidth = width * fade;
        }
        co_await engine::NextFrame();
        // With a fadeTime of 0.5 s, a frame of 0.1 s takes off 0.2. A fadeTime of 0 ends the fade
        // after one frame.
        fade = fadeTime > 0 ? fade - engine::Time::DeltaTime() / fadeTime : 0;
    }
    for (const auto& handle : lines) {
        if (engine::LineRenderer* line = handle.Get()) engine::GameObject::Destroy(line->gameObject());
    }
}

// For a unit vector and a deviation below 1 the turn is limited: 0.5 bends it by at most 30
// degrees. Normalizing again leaves the step's length to the caller.
Vec2 Lightning::Randomize(Vec2 vector, float deviation) {
    return (vector + engine::Random::InsideUnitCircle() * deviation).Normalized();
}

}  // namespace kivalor
