/*
 * Walks the chemist in to kAimFromX, has her attempt one throw at a random square, and then sends
 * her running off to the right. AimAndShoot leads the attempt: it draws the target, searches for a
 * launch over several frames, shows the mark and line, and triggers the release animation. The
 * bomb itself leaves her hand in ShootArrow, called by an event of that animation. isAiming keeps
 * WalkConditions out meanwhile, and flee then turns it to the escape.
 */
#include "enemies/Enemy_Chemist.h"

#include <cmath>

#include "audio/SoundBoard.h"
#include "combat/CombatantIds.h"
#include "combat/FootSoldierRig.h"
#include "enemies/ChemistRig.h"
#include "enemies/Enemy_Bomb.h"
#include "engine/Animator.h"
#include "engine/Body2D.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"

namespace kivalor {

// These two are shared by all chemists and hold the latest draw of any of them; each one's own
// square is kept in target.
int Enemy_Chemist::getX = 0;
int Enemy_Chemist::getY = 0;

namespace {
using Rig = FootSoldierRig;
}  // namespace

void Enemy_Chemist::OnFirstFrame() {
    Enemy::OnFirstFrame();
    // Kept as a positive strength, whatever the sign of the engine's downward pull.
    g = std::fabs(engine::Physics::Gravity().y);
    if (GameSettings::NotebookIndex() <= kNotebookUnseen) {
        if (Notebook* notebook = Notebook::instance.Get()) notebook->SetMaxIndex(kNotebookPage);
    }
}

void Enemy_Chemist::OnUpdate() { WalkConditions(); }

void Enemy_Chemist::WalkConditions() {
    if (isDead || isAiming || isAttacking) return;
    if (flee) {
        if (transform().Position().x >= kFleeVanishX) {
            // Past the vanishing point she is removed through the death sequence, marked as not on
            // screen, which also clears her mark and line.
            DeathSequence(false);
            return;
        }
        addWalkRight = true;  // on top of the flight's own step: it runs for its life
        return;
    }
    if (transform().Position().x > kAimFromX) {
        Walk();
    } else {
        StartSequence(AimAndShoot());
    }
}

engine::Vec2 Enemy_Chemist::GetTarget() {
    // The upper bound is exclusive, so both numbers run from 1 to 5. Nobody need stand on the
    // square drawn.
    getX = engine::Random::Range(1, 6);
    getY = engine::Random::Range(1, 6);
    return {static_cast<float>(getX), static_cast<float>(getY)};
}

engine::Sequence Enemy_Chemist::AimAndShoot() {
    isAiming = true;
    target = GetTarget();
    if (engine::Body2D* body = rigidBody.Get()) body->SetVelocity({});
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(Rig::kRun, false);
        a->SetBool(Rig::kCharge, false);
        a->SetTrigger(ChemistRig::kBowCharge);
    }
    co_await CalculateAllVariables();
    if (throwFound) {
        co_await RenderTrajectoryAndShoot();
        // She waits out the flight before she runs; without a launch there is only the short
        // pause.
        co_await engine::WaitSeconds{timeOfFlight + kAfterFlight};
    } else {
        Report("give_up");
        co_await engine::WaitSeconds{kAfterFlight};
    }
    isAiming = false;
    // Cheering at the player's defeat, she stays where she is.
    if (isDead) co_return;
    // Thrown, given up or broken off by wind, the attempt is over: WalkConditions now takes its
    // flee branch before it can reach the aiming one.
    flee = true;
    transform().SetLocalScale({1, 1, 1});
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(Rig::kRun, true);
        a->SetBool(Rig::kCharge, true);
    }
}

engine::Sequence Enemy_Chemist::CalculateAllVariables() {
    const engine::Vec3 hand = FirePoint();
    x0 = hand.x;
    y0 = hand.y;
    // Distance counts leftwards as positive: from a hand at x 9 to column 2 it is 7. This is why
    // the launch velocity is later given as -velX.
    targetDistance = x0 - target.x;
    ChemistThrow search(y0 - target.y, targetDistance, g);
    angle = search.angle;
    angleRad = search.angleRad;
    // Five tries a frame: a long search does not hold the game up.
    while (search.Try()) {
        if (search.tries % ChemistThrow::kTriesPerFrame == 0) co_await engine::NextFrame();
    }
    // A successful try leaves the loop before its frame check, so a search that ends on its fifth
    // or tenth try takes its pause here.
    if (search.found && search.tries % ChemistThrow::kTriesPerFrame == 0) co_await engine::NextFrame();
    // The launch values are copied even after a failed search; throwFound tells whether they may
    // be used.
    throwFound = search.found;
    velocityRaw = search.velocityRaw;
    velX = search.velX;
    velY = search.velY;
    timeOfFlight = search.timeOfFlight;
}

engine::Sequence Enemy_Chemist::RenderTrajectoryAndShoot() {
    if (engine::GameObject* mark = targetSprite.Get()) {
        mark->transform().SetPosition({target.x, target.y - kMarkDrop, mark->transform().Position().z});
        mark->SetActive(true);
    }
    Report("aim");
    if (!renderLine) {
        // The mark stays where the bomb will fall.
        co_await engine::WaitSeconds{kReleaseDelay};
        // This only starts the animation. With no line drawn the sequence ends without
        // ClearPreview, so the mark stays until DeathSequence clears it.
        if (engine::Animator* a = animator.Get()) a->SetTrigger(ChemistRig::kBowRelease);
        co_return;
    }
    co_await preview.Render(gameObject().GetScene(), lineYellow, arrowPreview, FirePoint(), {-velX, velY},
                            timeOfFlight, [this] { return isAiming && !isDead && status != Status::Wind; });
    // Asked again after the wait, because the preview may have ended through wind or death and not
    // because the line was full.
    if (status != Status::Wind && !isDead) {
        preview.Full(lineYellow);
        PlayRandom(attack);
        co_await engine::WaitSeconds{kReleaseDelay};
        if (engine::Animator* a = animator.Get()) a->SetTrigger(ChemistRig::kBowRelease);
    } else if (!isDead) {
        Report("abort_wind");
    }
    ClearPreview();
}

void Enemy_Chemist::ShootArrow() {
    if (isDead || thrown || !throwFound || !arrowPrefab.Valid()) return;
    // Set before the bomb is made, so a second animation event throws nothing.
    thrown = true;
    float spin = 0;
    if (engine::GameObject* flask = heldBomb.Get()) {
        // The held flask's angle is passed on, so the thrown one takes over without a visible
        // jump.
        spin = flask->transform().RotationZ();
        flask->SetActive(false);
    }
    engine::GameObject& bomb = gameObject().GetScene().Instantiate(arrowPrefab, FirePoint(), spin);
    if (Enemy_Bomb* b = bomb.GetComponent<Enemy_Bomb>()) b->SetTarget(target, gameObject().Name());
    newArrow = bomb.GetComponent<engine::Body2D>();
    // The same velocity was given to the preview, so the bomb follows the line that was shown.
    if (engine::Body2D* body = newArrow.Get()) body->SetVelocity({-velX, velY});
    Report("throw");
}

void Enemy_Chemist::OnAnimationEvent(std::string_view eventName) {
    if (eventName == ChemistRig::kShootArrow) {
        ShootArrow();
    } else if (eventName == Rig::kPlayAttackSound) {
        if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->swordSFX1, 0, 1);
    } else {
        Enemy::OnAnimationEvent(eventName);
    }
}

void Enemy_Chemist::ClearPreview() {
    if (engine::GameObject* mark = targetSprite.Get()) mark->SetActive(false);
    preview.Clear(lineYellow);
}

void Enemy_Chemist::DeathSequence(bool onScreenDeath) {
    // The sequences stop before the preview is cleared; one still running could bring the mark or
    // line back.
    StopAllSequences();
    ClearPreview();
    isAiming = false;
    Enemy::DeathSequence(onScreenDeath);
}

void Enemy_Chemist::OnDestroy() {
    Enemy::OnDestroy();
    engine::Scene& scene = gameObject().GetScene();
    // Mark and line are destroyed by name here, so neither is left in the scene after her.
    if (engine::GameObject* mark = targetSprite.Get()) scene.Destroy(*mark);
    if (engine::LineRenderer* line = lineYellow.Get()) scene.Destroy(line->gameObject());
}

void Enemy_Chemist::PlayRandomShout() { PlayRandom(shout); }

void Enemy_Chemist::PlayRandomDeath() { PlayRandom(die); }

void Enemy_Chemist::PlayRandom(const std::vector<engine::AudioClipRef>& clips) {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr || clips.empty()) return;
    const int n = engine::Random::Range(0, static_cast<int>(clips.size()));
    board->PlayVoice(clips[static_cast<std::size_t>(n)], 0, {0, 0}, 1);
}

void Enemy_Chemist::Report(const char* what) {
    engine::Trace::Event("chemist", {{"id", CombatantIds::Of(gameObject())},
                                     {"do", what},
                                     {"x", static_cast<int>(target.x)},
                                     {"y", static_cast<int>(target.y)}});
}

engine::Vec3 Enemy_Chemist::FirePoint() const {
    const engine::GameObject* point = firePoint.Get();
    // Without a fire point she throws from her own position.
    return point != nullptr ? point->transform().Position() : transform().Position();
}

}  // namespace kivalor
