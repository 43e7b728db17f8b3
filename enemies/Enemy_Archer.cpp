/*
 * Walks an archer down her lane until a defender stands far enough ahead, then has her stop and
 * shoot arcs at it. OnUpdate drives the walk and starts AimAndShoot, a loop that computes the arc,
 * shows its preview, releases and reloads. The arrow itself leaves later, when the release
 * animation sends its event to ShootArrow, which uses the velocity stored by the last calculation.
 * isAiming holds the walk back while the loop runs, so each way out of the aim has to clear it.
 */
#include "enemies/Enemy_Archer.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "combat/CombatantIds.h"
#include "combat/FootSoldierRig.h"
#include "enemies/ArcherRig.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "field/Defender.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"

namespace kivalor {

namespace {
using Rig = FootSoldierRig;

// A lane list sorted in place by x, smallest first; entries whose object is gone sort to the front.
template <class T>
void SortByX(std::vector<engine::Handle<T>>& list) {
    // Two missing entries compare as equal, which keeps the strict ordering std::sort requires.
    std::sort(list.begin(), list.end(), [](const engine::Handle<T>& a, const engine::Handle<T>& b) {
        const T* ta = a.Get();
        const T* tb = b.Get();
        if (ta == nullptr || tb == nullptr) return ta == nullptr && tb != nullptr;
        return ta->CompareTo(*tb) < 0;
    });
}

template <class T>
T* FirstPresent(const std::vector<engine::Handle<T>>& list) {
    for (const auto& h : list) {
        if (T* t = h.Get()) return t;
    }
    return nullptr;
}

template <class T>
T* LastPresent(const std::vector<engine::Handle<T>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (T* t = it->Get()) return t;
    }
    return nullptr;
}
}  // namespace

// Solves a shot at level ground: the angle grows with the distance, and the speed follows from
// range = v² · sin(2 · angle) / g. If a distance of 10 gave 45 degrees under g = 10, the speed
// would be 10, both components about 7.07 and the flight about 1.41 seconds. On the early return,
// valid stays false and the velocity is left unset.
ArcherShot ArcherShot::Compute(float distance, float g) {
    ArcherShot s;
    s.angle = distance * Enemy_Archer::kDegreesPerUnit;
    s.angleRad = std::fabs(s.angle) * Enemy_Archer::kDeg2Rad;
    const float sin2 = std::sin(2 * s.angleRad);
    // Behind her, under her feet, or so far that the angle passes 90 degrees: no arc lands there.
    if (!(distance > 0) || !(g > 0) || !(sin2 > 0) || !std::isfinite(distance)) return s;
    s.velocityRaw = std::sqrt(g * distance / sin2);
    s.velX = s.velocityRaw * std::cos(s.angleRad);
    s.velY = s.velocityRaw * std::sin(s.angleRad);
    // The x part is negative because she shoots to the left, while distance is counted as positive
    // that way.
    s.velocityVector = {-s.velX, s.velY};
    s.timeOfFlight = 2 * s.velY / g;
    s.inverseDistance = s.velocityRaw * s.velocityRaw * sin2 / g;
    s.valid = true;
    return s;
}

Enemy_Archer::Enemy_Archer() {
    baseMoveSpeed = 47;
    attackInterval = 2;
    attackDamage = 100;
}

void Enemy_Archer::OnFirstFrame() {
    Enemy::OnFirstFrame();
    // The downward pull as a positive number, as ArcherShot expects. It is read once, so a later
    // change of gravity is not followed.
    g = std::fabs(engine::Physics::Gravity().y);
    if (GameSettings::NotebookIndex() <= kNotebookUnseen) {
        if (Notebook* notebook = Notebook::instance.Get()) notebook->SetMaxIndex(kNotebookPage);
    }
}

void Enemy_Archer::OnUpdate() { WalkConditions(); }

void Enemy_Archer::WalkConditions() {
    // During an aim or a fight she neither walks nor looks for a target, so one AimAndShoot runs
    // at a time.
    if (isDead || isAiming || isAttacking) return;
    SetMoveSpeed();
    Walk();
    if (hasCrossedGrid) return;
    if (transform().Position().x > kAimFromX || status == Status::Wind || flee) return;
    GetTarget();
    if (target.Get() != nullptr) StartSequence(AimAndShoot());
}

// Keeps a lane in step: with enemies at x 3, 5 and 8, an archer at 5 or 8 takes the current speed
// of the one at 3. The foremost, or one alone, goes back to her base speed. Sorting reorders the
// spawner's own list.
void Enemy_Archer::SetMoveSpeed() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner != nullptr && FieldGeometry::IsLane(myLane)) {
        auto& lane = spawner->enemiesOnLane[static_cast<std::size_t>(myLane)];
        if (lane.size() > 1) {
            SortByX(lane);
            Enemy* front = FirstPresent(lane);
            if (front != nullptr && front != this) {
                currentMoveSpeed = front->currentMoveSpeed;
                return;
            }
        }
    }
    currentMoveSpeed = baseMoveSpeed;
}

// The nearest defender decides whether she may shoot, but the farthest is the one shot at. With
// her at x 8 and dragons at 2 and 5, the one at 5 must be at least kTooClose away; then the one at
// 2 becomes the target. A defender behind her also fails that test and leaves her without a
// target.
void Enemy_Archer::GetTarget() {
    target = nullptr;
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr || !FieldGeometry::IsLane(myLane)) return;
    auto& lane = grid->DefenderLane[static_cast<std::size_t>(myLane)];
    if (lane.empty()) return;
    SortByX(lane);
    Defender* nearest = LastPresent(lane);
    if (nearest == nullptr || nearest->transform().Position().x > transform().Position().x - kTooClose) return;
    target = FirstPresent(lane);
}

void Enemy_Archer::CalculateAllVariables() {
    Defender* victim = target.Get();
    x0 = FirePoint().x;
    // A lost target gives distance 0, which Compute turns down, so the velocity comes out zero and
    // the aim ends.
    targetPos = victim != nullptr ? victim->transform().Position().x : x0;
    arrowDistance = x0 - targetPos;
    const ArcherShot shot = ArcherShot::Compute(arrowDistance, g);
    angle = shot.angle;
    angleRad = shot.angleRad;
    velocityRaw = shot.velocityRaw;
    velX = shot.velX;
    velY = shot.velY;
    velocityVector = shot.velocityVector;
    timeOfFlight = shot.timeOfFlight;
    inverseDistance = shot.inverseDistance;
}

bool Enemy_Archer::Undisturbed() const { return isAiming && !isDead && status != Status::Wind && !flee; }

// Runs from the first aim until no target or no arc is left, or until death, wind or flight ends
// it. Each pass recalculates the arc from where she and the target stand now.
engine::Sequence Enemy_Archer::AimAndShoot() {
    isAiming = true;
    if (engine::Body2D* body = rigidBody.Get()) body->SetVelocity({});
    voiceId = -1;
    for (;;) {
        // A cheer at the player's defeat ends her aim too: she is done shooting.
        if (target.Get() == nullptr || isDead || status == Status::Wind || flee) break;
        CalculateAllVariables();
        if (velocityVector == engine::Vec2{}) break;  // no arc lands on it
        if (engine::Animator* a = animator.Get()) {
            a->SetBool(Rig::kRun, false);
            a->SetBool(Rig::kCharge, false);
            // Still holding the bow drawn from a spoilt aim, she needn't draw again.
            if (!a->IsState(ArcherRig::kAimState)) a->SetTrigger(ArcherRig::kBowCharge);
        }
        if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && !aim.empty()) {
            voiceId = board->PlayVoiceAndGetID(aim[static_cast<std::size_t>(
                                                   engine::Random::Range(0, static_cast<int>(aim.size())))],
                                               0, false);
        }
        ReportAim("start");
        co_await RenderTrajectoryAndShoot();
        if (status == Status::Wind || flee) {
            // The target is kept through this pause. If the wind still blows or she still flees
            // afterwards, the test at the top of the loop ends the aim.
            co_await engine::WaitSeconds{kReloadWhenDisturbed};
            continue;  // the same target, if the wind has dropped
        }
        // The next target is chosen after the arrow's flight time has passed, so a defender it has
        // killed can be gone from the lane by then.
        co_await engine::WaitSeconds{timeOfFlight + kReloadAfterFlight};
        GetTarget();
    }
    if (SoundBoard* board = SoundBoard::instance.Get()) board->StopVoice(voiceId);
    // Lets WalkConditions take over again. It comes before the check for death, so the flag is
    // cleared on that path too.
    isAiming = false;
    if (isDead) co_return;
    // A dragon laid against her meanwhile keeps her fighting where she stands.
    if (engine::Animator* a = animator.Get(); a != nullptr && !isAttacking) {
        a->SetBool(Rig::kRun, true);
        a->SetBool(Rig::kCharge, true);
    }
    ReportAim("end");
}

engine::Sequence Enemy_Archer::RenderTrajectoryAndShoot() {
    engine::Scene& scene = gameObject().GetScene();
    if (Defender* victim = target.Get(); victim != nullptr) {
        if (engine::GameObject* mark = targetSprite.Get()) {
            engine::Vec3 at = victim->transform().Position();
            mark->transform().SetPosition({at.x, at.y - kMarkDrop, mark->transform().Position().z});
            mark->SetActive(true);
        }
    }
    // The last argument is a test the preview can call while it draws, to learn that wind, fright
    // or death has spoilt the aim.
    co_await preview.Render(scene, lineYellow, arrowPreview, FirePoint(), velocityVector, timeOfFlight,
                            [this] { return Undisturbed(); });
    // Asked again because things may have changed during the drawing. The pause after it is not
    // followed by another check.
    if (Undisturbed()) {
        preview.Full(lineYellow);
        co_await engine::WaitSeconds{kFullLineHold};
        if (engine::Animator* a = animator.Get()) a->SetTrigger(ArcherRig::kBowRelease);
    } else if (!isDead) {
        ReportAim(flee ? "abort_flee" : "abort_wind");
    }
    // Reached after a release and after a spoilt aim alike. A death that stops the sequence skips
    // it, which is why DeathSequence clears the preview itself.
    ClearPreview();
}

void Enemy_Archer::ClearPreview() {
    if (engine::GameObject* mark = targetSprite.Get()) mark->SetActive(false);
    preview.Clear(lineYellow);
}

// Flies on the arc computed when the aim began; a target that has moved since is not followed. A
// zero velocity means no arc was found, so no arrow is made.
void Enemy_Archer::ShootArrow() {
    if (isDead || !arrowPrefab.Valid() || velocityVector == engine::Vec2{}) return;
    engine::Scene& scene = gameObject().GetScene();
    const engine::Vec3 from = FirePoint();
    engine::GameObject& arrow = scene.Instantiate(arrowPrefab, from, 0);
    newArrow = arrow.GetComponent<engine::Body2D>();
    if (engine::Body2D* body = newArrow.Get()) body->SetVelocity(velocityVector);
    const Defender* victim = target.Get();
    engine::Trace::Event("archer_shot", {{"id", CombatantIds::Of(gameObject())},
                                         {"target", victim != nullptr ? CombatantIds::Of(victim->gameObject()) : 0},
                                         {"x", from.x - inverseDistance},
                                         {"y", from.y}});
}

void Enemy_Archer::OnAnimationEvent(std::string_view eventName) {
    if (eventName == ArcherRig::kShootArrow) {
        ShootArrow();
    } else if (eventName == Rig::kPlayAttackSound) {
        if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->swordSFX1, 0, 1);
    } else {
        Enemy::OnAnimationEvent(eventName);
    }
}

// The sequences are stopped first so that a waiting aim cannot resume on a dead archer. The voice
// is stopped while isAiming still tells that an aim was under way, and the flag is cleared after
// that.
void Enemy_Archer::DeathSequence(bool onScreenDeath) {
    StopAllSequences();
    ClearPreview();
    // Her aim's call ends with her.
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && isAiming) board->StopVoice(voiceId);
    isAiming = false;
    Enemy::DeathSequence(onScreenDeath);
}

// The target mark and the preview line are destroyed explicitly, so that they do not outlive her.
void Enemy_Archer::OnDestroy() {
    Enemy::OnDestroy();
    engine::Scene& scene = gameObject().GetScene();
    if (engine::GameObject* mark = targetSprite.Get()) scene.Destroy(*mark);
    if (engine::LineRenderer* line = lineYellow.Get()) scene.Destroy(line->gameObject());
}

void Enemy_Archer::PlayRandomShout() { PlayRandom(shout); }

void Enemy_Archer::PlayRandomDeath() { PlayRandom(die); }

// An empty list returns before the draw, since the random index needs at least one clip to point
// at.
void Enemy_Archer::PlayRandom(const std::vector<engine::AudioClipRef>& clips) {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr || clips.empty()) return;
    const int n = engine::Random::Range(0, static_cast<int>(clips.size()));
    board->PlayVoice(clips[static_cast<std::size_t>(n)], 0, {0, 0}, 1);
}

void Enemy_Archer::ReportAim(const char* what) {
    const Defender* victim = target.Get();
    engine::Trace::Event("archer_aim", {{"id", CombatantIds::Of(gameObject())},
                                        {"do", what},
                                        {"target", victim != nullptr ? CombatantIds::Of(victim->gameObject()) : 0}});
}

// Without a fire point, her own position serves for both the calculation and the arrow, so the two
// still agree.
engine::Vec3 Enemy_Archer::FirePoint() const {
    const engine::GameObject* point = firePoint.Get();
    return point != nullptr ? point->transform().Position() : transform().Position();
}

}  // namespace kivalor
