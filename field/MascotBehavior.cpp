/*
 * Runs the mascot's trips as sequences that move it over several frames, with its animation
 * deciding when things happen along the way. SetEggAndGo stores the kind, the square and the drop
 * point, switches the egg buttons off and starts either a delivery or the Emerald's attack. The
 * clips answer through OnAnimationEvent, which lays the egg, fires the lava ball or reports the
 * drop as finished, reading the same eggPos and eggType, so these must hold until the event has
 * come. The static isReady tells a waiting delivery that the mascot is out, and AnimateIntoCave
 * clears it and normally gives the buttons back.
 */
#include "field/MascotBehavior.h"

#include <cmath>

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "diagnostics/DebugWindow.h"
#include "dragons/Defender_Emerald.h"
#include "dragons/EmeraldLavaBall.h"
#include "engine/DebugOverlay.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/EggBehavior.h"
#include "field/FieldGeometry.h"
#include "field/MascotRig.h"
#include "field/UIManager.h"

namespace kivalor {

using engine::NextFrame;
using engine::Sequence;
using engine::Time;
using engine::Vec2;
using engine::Vec3;
using engine::Mathf::Lerp;

void MascotBehavior::OnCreate() {
    instance = this;
    // The flag is static and outlives a single mascot; a value left true would let the first
    // delivery start before this one has left the cave.
    isReady = false;
}

void MascotBehavior::OnFirstFrame() {
    GameStatus::winGameDelegate.Add(*this, [this] { WinSequence(); });
    // A delivery the defeat cut short leaves nothing in its paws either: no egg rides home.
    GameStatus::endGameDelegate.Add(*this, [this] { EmptyPaws(); });
}

void MascotBehavior::OnLateUpdate() {
    // After the animation: the picture takes the place (and the breathing size) the clips gave.
    engine::GameObject* shadow = myShadow.Get();
    engine::GameObject* place = myShadowPlace.Get();
    // The shadow is switched on at the end of the way out and off before the last leg in, so
    // nothing needs placing while the mascot is in the cave.
    if (shadow == nullptr || place == nullptr || !shadow->ActiveSelf()) return;
    const engine::Affine2D& m = place->transform().WorldMatrix();
    shadow->transform().SetPosition(place->transform().Position());
    // The lengths of the matrix's axes give the size without its sign: a mascot mirrored to face
    // right (x scale -1) still gives 1 here, so the picture is not flipped with it.
    shadow->transform().SetLocalScale({std::hypot(m.a, m.b), std::hypot(m.c, m.d), 1});
}

void MascotBehavior::OnDestroy() {
    // A newer mascot may already have registered itself in OnCreate; its handle must survive the
    // end of this one.
    if (instance.Get() == this) instance = nullptr;
    isReady = false;
}

void MascotBehavior::SetOrder(int order) {  // NOLINT(readability-make-member-function-const): its own group
    if (engine::SortingGroup* group = mySortingGroup.Get()) group->sortingOrder = order;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it poses its own rig
void MascotBehavior::SetLook(bool lookPlayer, bool lookSad) {
    engine::Animator* a = myAnimator.Get();
    if (a == nullptr) return;
    a->SetBool(MascotRig::kLookPlayer, lookPlayer);
    a->SetBool(MascotRig::kLookSad, lookSad);
}

// ---- sending ----

void MascotBehavior::SetEggAndGo(Vec2 snapToGridPos, int DefenderTypePassed, bool outAndBackToCave) {
    UIManager::DisableButtons();
    eggType = DefenderTypePassed;
    eggPos = {snapToGridPos.x, snapToGridPos.y, FieldGeometry::kSquareZ};
    dropPoint = {snapToGridPos.x, snapToGridPos.y + 1};
    if (engine::Animator* a = myAnimator.Get()) a->Play(MascotRig::kFlyingNormal);
    // The Emerald's egg is carried only when a script set it (SetEgg); its attack carries nothing.
    if (eggType == Egg::Emerald) {
        // Only the attack empties the paws. An Emerald sent with outAndBackToCave false goes on
        // below as an ordinary delivery and keeps the sprite it already has.
        if (engine::SpriteRenderer* egg = eggSpriteRenderer.Get(); egg != nullptr && outAndBackToCave)
            egg->sprite = nullptr;
    } else {
        SetEgg(eggType);
    }
    if (eggType == Egg::Emerald && outAndBackToCave) {
        engine::Trace::Event("emerald_attack", {{"x", engine::Mathf::RoundToEvenInt(snapToGridPos.x)},
                                                {"y", engine::Mathf::RoundToEvenInt(snapToGridPos.y)},
                                                {"color", Defender_Emerald::crystalUpgd}});
        if (engine::Animator* a = myAnimator.Get()) a->Play(MascotRig::kFlyingEmerald);
        StartSequence(EmeraldAttack(snapToGridPos));
        return;
    }
    // The Topaz is laid half a square to the left: for square (4, 2) the egg goes to (3.5, 2) and
    // the mascot drops it from (3.5, 3). The trace below still reports the square that was asked
    // for.
    if (eggType == Egg::Topaz) {
        eggPos = {snapToGridPos.x - 0.5f, snapToGridPos.y, FieldGeometry::kSquareZ};
        dropPoint = {snapToGridPos.x - 0.5f, snapToGridPos.y + 1};
    }
    engine::Trace::Event("egg", {{"kind", Egg::Name(eggType)},
                                 {"x", engine::Mathf::RoundToEvenInt(snapToGridPos.x)},
                                 {"y", engine::Mathf::RoundToEvenInt(snapToGridPos.y)}});
    StartSequence(LerpToDropPointAndDropEgg(outAndBackToCave));
}

void MascotBehavior::SetEgg(int eggTypePassed) {
    eggType = eggTypePassed;
    if (engine::SpriteRenderer* egg = eggSpriteRenderer.Get()) {
        // The material is set on each call, so an egg carried after a plant does not keep the
        // plant's material. IsKind guards the array index, and an unknown kind shows nothing.
        egg->material = eggType == Egg::Plant ? plantMaterial : defaultMaterial;
        egg->sprite = Egg::IsKind(eggType) ? carriedSprites[eggType] : nullptr;
    }
}

Sequence MascotBehavior::LerpToDropPointAndDropEgg(bool outAndBackToCave) {
    SetLook(false, false);
    // The way out runs as a sequence of its own, and the loop below waits until it sets isReady.
    // When the mascot is already out, the flag is still true from its last flight and the delivery
    // goes on at once.
    if (outAndBackToCave) StartSequence(AnimateOutOfCave());
    while (!isReady) co_await NextFrame();
    phase = Phase::Flying;
    // Read only after the wait, so the flight starts where the mascot really is: outside the cave,
    // or wherever a script left it.
    mascotPos = transform().Position().XY();
    const float z = transform().Position().z;
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() / kToDropPoint;
        transform().SetPosition(Vec3{Lerp(mascotPos, dropPoint, t), z});
        co_await NextFrame();
    }
    co_await NextFrame();
    phase = Phase::Dropping;
    // The egg is not laid here: the clip's own event calls InstantiateDefender, and this sequence
    // only waits for the event that ends the clip.
    if (engine::Animator* a = myAnimator.Get()) a->SetTrigger(MascotRig::kDropEgg);
    while (!endOfAnimation) co_await NextFrame();
    // Cleared for the next delivery, which would otherwise skip its wait and turn home before its
    // egg is dropped.
    endOfAnimation = false;
    phase = Phase::Out;
    dropPoint = outsideCavePos;
    // Without the return the mascot hovers in phase Out, and the buttons switched off by
    // SetEggAndGo are not switched on again here.
    if (outAndBackToCave) StartSequence(AnimateIntoCave(false));
}

void MascotBehavior::InstantiateDefender() {
    // The paws are emptied before the checks, so they end up empty even when the kind has no
    // template to lay.
    if (engine::SpriteRenderer* egg = eggSpriteRenderer.Get()) egg->sprite = nullptr;
    if (!Egg::IsKind(eggType) || !laidTemplates[eggType].Valid()) return;
    engine::GameObject& laid = gameObject().GetScene().Instantiate(laidTemplates[eggType], eggPos);
    // The egg keeps its own square and kind: the mascot may be sent again before it hatches.
    if (auto* egg = laid.GetComponent<EggBehavior>()) egg->Lay(eggPos, eggType);
}

void MascotBehavior::AnimationEnd() { endOfAnimation = true; }

void MascotBehavior::OnAnimationEvent(std::string_view eventName) {
    if (eventName == MascotRig::kInstantiateDefender)
        InstantiateDefender();
    else if (eventName == MascotRig::kAnimationEnd)
        AnimationEnd();
    else if (eventName == MascotRig::kShootLavaBall)
        ShootLavaBall();
}

// ---- the cave ----

Sequence MascotBehavior::AnimateOutOfCave() {
    phase = Phase::Leaving;
    const float z = transform().Position().z;
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() / kCaveLeg;
        // The x scale runs from 0.2 to -1 and so passes zero a sixth of the way along, which turns
        // the mascot to face right while it grows.
        transform().SetLocalScale(Lerp(Vec3{kInCaveScale, kInCaveScale, 1}, Vec3{-1, 1, 1}, t));
        transform().SetPosition(Vec3{Lerp(insideCavePos, outsideCavePos, t), z});
        co_await NextFrame();
    }
    if (engine::GameObject* shadow = myShadow.Get()) shadow->SetActive(true);
    SetOrder(kOutOrder);
    // Set only once the mascot is fully outside, because a waiting delivery takes over its
    // position from here.
    isReady = true;
    phase = Phase::Out;
}

Sequence MascotBehavior::AnimateIntoCave(bool tutorial) {
    phase = Phase::Returning;
    SetLook(false, false);
    const Vec3 start = transform().Position();
    // A positive x scale faces left, towards the cave, so taking the absolute value turns the
    // mascot round at once instead of squeezing it through zero width.
    const Vec3 startScale{std::fabs(transform().LocalScale().x), transform().LocalScale().y, 1};
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() / kCaveLeg;
        transform().SetPosition(Lerp(start, Vec3{outsideCavePos, start.z}, t));
        transform().SetLocalScale(Lerp(startScale, Vec3{1, 1, 1}, t));
        co_await NextFrame();
    }
    if (engine::GameObject* shadow = myShadow.Get()) shadow->SetActive(false);
    // The second leg shrinks it into the cave; with the first, the return takes two times
    // kCaveLeg, one second, however far away it started.
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() / kCaveLeg;
        transform().SetPosition(Vec3{Lerp(outsideCavePos, insideCavePos, t), start.z});
        transform().SetLocalScale(Lerp(Vec3{1, 1, 1}, Vec3{kInCaveScale, kInCaveScale, 1}, t));
        co_await NextFrame();
    }
    // Makes the next delivery wait for a new way out; left true, that delivery would move the
    // mascot while AnimateOutOfCave was moving it too.
    isReady = false;
    phase = Phase::Cave;
    if (!tutorial) UIManager::EnableButtons();
}

void MascotBehavior::CancelDropEgg() { StartSequence(AnimateIntoCave(false)); }

// ---- scripted flights ----

Sequence MascotBehavior::LerpToPoint(Vec2 finalPos, float scale, float facingAtEnd, bool lookPlayer, float speed) {
    if (scale > 1) SetOrder(kCloseUpOrder);
    if (engine::Animator* a = myAnimator.Get()) a->SetBool(MascotRig::kLookPlayer, lookPlayer);
    engine::Transform& t = transform();
    const Vec3 start = t.Position();
    // Facing follows the direction of travel, -1 for right and 1 for left; a purely vertical
    // flight counts as going right.
    const float facing = start.x <= finalPos.x ? -1.0f : 1.0f;
    const Vec3 turned{std::fabs(t.LocalScale().x) * facing, t.LocalScale().y, 1};
    t.SetLocalScale(turned);
    // Speed 1 takes half a second and speed 0.1 takes five; zero or a negative speed is treated as
    // 1, which keeps the division below valid.
    const float duration = 0.5f / (speed > 0 ? speed : 1.0f);
    const Vec3 end{finalPos.x, finalPos.y, start.z};
    // The attack flies through this method as well, and its phase has to stay Attacking throughout
    // instead of changing to Flying and Out.
    const bool attacking = phase == Phase::Attacking;
    if (!attacking) phase = Phase::Flying;
    for (float p = 0; p < 1;) {
        p += Time::DeltaTime() / duration;
        t.SetPosition(Lerp(start, end, p));
        t.SetLocalScale(Lerp(turned, Vec3{scale * facing, scale, 1}, p));
        co_await NextFrame();
    }
    t.SetLocalScale({scale * facingAtEnd, scale, 1});
    isReady = true;
    if (!attacking) phase = Phase::Out;
}

void MascotBehavior::Scream() {  // NOLINT(readability-make-member-function-const): it poses its own rig
    if (engine::Animator* a = myAnimator.Get()) a->SetTrigger(MascotRig::kScream);
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(board->mascotScream, 0, {0, 0}, 1);
}

void MascotBehavior::EmptyPaws() {  // NOLINT(readability-make-member-function-const): its own parts
    if (engine::SpriteRenderer* egg = eggSpriteRenderer.Get()) egg->sprite = nullptr;
}

int MascotBehavior::CarriedKind() const {
    engine::SpriteRenderer* egg = eggSpriteRenderer.Get();
    // eggType keeps its last value after the egg is gone, so the sprite decides whether something
    // is carried.
    return egg != nullptr && egg->sprite != nullptr && Egg::IsKind(eggType) ? eggType : -1;
}

const char* MascotBehavior::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Cave:
            return "cave";
        case Phase::Leaving:
            return "leaving";
        case Phase::Flying:
            return "flying";
        case Phase::Dropping:
            return "dropping";
        case Phase::Out:
            return "out";
        case Phase::Returning:
            return "returning";
        case Phase::Attacking:
            return "attacking";
    }
    // Reached only by a value outside the enum, since the switch returns for every named phase.
    return "cave";
}

void MascotBehavior::WinSequence() {  // NOLINT(readability-make-member-function-const): its own rig
    // A delivery the victory cut short leaves nothing in its paws: it cheers with them empty.
    EmptyPaws();
    if (engine::Animator* a = myAnimator.Get()) a->SetTrigger(MascotRig::kWin);
}

// ---- the Emerald's attack ----

Sequence MascotBehavior::EmeraldAttack(Vec2 target) {
    UIManager::DisableButtons();
    co_await AnimateOutOfCave();
    phase = Phase::Attacking;
    engine::Animator* a = myAnimator.Get();
    // Without the upgrade the mascot stays outside the cave: the clip's event calls ShootLavaBall,
    // and the fixed wait gives it time before the flight home.
    if (Defender_Emerald::crystalUpgd == 0) {
        if (a != nullptr) a->SetTrigger(MascotRig::kEmeraldLavaBall);
        co_await engine::WaitSeconds{kLavaBallWait};
        co_await AnimateIntoCave(false);
        // The animator is fetched again after each wait, since the handle may have become empty
        // while the sequence was suspended.
        if ((a = myAnimator.Get()) != nullptr) a->Play(MascotRig::kFlyingNormal);
        co_return;
    }
    // Brings it to the left end of the lane, one unit above the target's row. For row 5 that point
    // is (0, 6), where it already hovers after leaving the cave, so no flight is needed.
    if (target.y < 5) co_await LerpToPoint({0, target.y + 1}, 1, -1, false, 1);
    // Replaces kOutOrder with one that depends on the lane, 73 for lane 0 and 10 less for each
    // further one; kOutOrder comes back after the return.
    SetOrder(73 - 10 * FieldGeometry::Lane(transform().Position().y));
    if ((a = myAnimator.Get()) != nullptr) a->SetBool(MascotRig::kEmeraldAttack, true);
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(board->emeraldVomit, 0, {0, 0}, 1);
    co_await engine::WaitSeconds{0.1f};
    // Five seconds along the whole lane, one unit above it, breathing the flames.
    co_await LerpToPoint({kLaneSweepEndX, target.y + 1}, 1, 1, false, 0.1f);
    if ((a = myAnimator.Get()) != nullptr) a->SetBool(MascotRig::kEmeraldAttack, false);
    // Climbs to the height of the cave's outside point first, so the way home runs level above the
    // field and not back through the lane.
    co_await LerpToPoint({kLaneSweepEndX, 6}, 1, 1, false, 1);
    SetOrder(73 - 10 * FieldGeometry::Lane(transform().Position().y));
    co_await AnimateIntoCave(false);
    SetOrder(kOutOrder);
    if ((a = myAnimator.Get()) != nullptr) a->Play(MascotRig::kFlyingNormal);
}

void MascotBehavior::ShootLavaBall() {
    if (!lavaBallPrefab.Valid()) return;
    engine::GameObject* firePoint = emeraldFirePoint.Get();
    // Without a fire point the ball starts from the mascot itself. Its target is the eggPos stored
    // by SetEggAndGo, so a new order before the event would redirect it.
    Vec3 from = firePoint != nullptr ? firePoint->transform().Position() : transform().Position();
    engine::GameObject& ball = gameObject().GetScene().Instantiate(lavaBallPrefab, from);
    if (auto* lava = ball.GetComponent<EmeraldLavaBall>()) lava->ShootAtTarget(eggPos.XY());
}

// ---- debug ----

void MascotBehavior::OnDebugOverlay(engine::DebugOverlay& overlay) {
    if (!DebugWindow::debugOpen) return;
    overlay.TextArea({5, 480, 185, 250}, "MASCOT BEHAVIOR:\neggPos: " + eggPos.ToString() +
                                             "\ndropPoint: " + Vec3{dropPoint, 0}.ToString());
}

engine::SequenceHandle MascotBehavior::FlyTo(engine::Vec2 finalPos, float scale, float facingAtEnd, bool lookPlayer) {
    MascotBehavior* mascot = instance.Get();
    if (mascot == nullptr) return {};
    return mascot->StartSequence(mascot->LerpToPoint(finalPos, scale, facingAtEnd, lookPlayer, 1));
}

void MascotBehavior::LookAtPlayer(bool look) {
    MascotBehavior* mascot = instance.Get();
    engine::Animator* a = mascot != nullptr ? mascot->myAnimator.Get() : nullptr;
    // The parameter is checked first because this can be called from any stage, whatever animator
    // the mascot has there.
    if (a != nullptr && a->HasParameter(MascotRig::kLookPlayer)) a->SetBool(MascotRig::kLookPlayer, look);
}

}  // namespace kivalor
