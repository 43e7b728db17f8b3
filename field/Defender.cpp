/*
 * Carries a dragon from creation to removal: set-up on its first frame, registration in a lane
 * when the birth animation ends, then dragging, spell hits, death and the poses at the day's end.
 * Two flags steer this: isDead means it may not act now and can be lifted again, while hasDied is
 * set by death alone and stays set. The walk and the freeze are sequences that run over many
 * frames beside the other calls, so they test these flags as they go. What activation registers,
 * death undoes, with the activated flag telling whether there is anything to undo.
 */
#include "field/Defender.h"

#include <cmath>

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/Egg.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "progression/CrystalManager.h"
#include "progression/GameSettings.h"

namespace kivalor {

using engine::Vec3;

namespace {
constexpr const char* kNewDefenderScene = "NewDefender";
constexpr const char* kEndingScene = "Ending";
// Crystals begin on day 19: SetUp asks for a day above 18 and a LevelDone() above 17, so day 18
// gives none even when later days are done.
constexpr int kLastDayWithoutCrystals = 18;

bool InScene(const engine::Component& c, const char* name) { return c.gameObject().GetScene().Name() == name; }
}  // namespace

int Defender::CompareTo(const Defender& otherDefender) const {
    float a = transform().Position().x;
    float b = otherDefender.transform().Position().x;
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool Defender::IsLarge() const { return myDefenderType == Egg::Topaz; }

HealthControl* Defender::Health() const { return GetComponent<HealthControl>(); }

// Without a GameStatus in play the scene's build index stands in for the day.
int Defender::DayNumber() const {
    if (GameStatus* status = GameStatus::instance.Get()) return status->thisLevel;
    return gameObject().GetScene().BuildIndex();
}

// Both users of this, activation and a death while hatching, must free the same key the egg was
// reserved under, so a large dragon's z is replaced and a small one's is kept.
Vec3 Defender::Reservation(Vec3 square) const {
    return {square.x, square.y, IsLarge() ? FieldGeometry::kLargeReservationZ : square.z};
}

// Writes to the dragon's own material and to each body renderer gathered in OnCreate, because each
// renderer holds its own material member. Renderers that are gone are skipped.
void Defender::SetMaterialFloat(std::string_view property, float value) {
    material.SetFloat(property, value);
    for (auto& r : bodyRenderers) {
        if (engine::SpriteRenderer* renderer = r.Get()) renderer->material.SetFloat(property, value);
    }
}

void Defender::SetOrder(int order) {  // NOLINT(readability-make-member-function-const): its own group
    if (engine::SortingGroup* group = sortingGroup.Get()) group->sortingOrder = order;
}

// The callbacks look the Defender up on the bearer they are given instead of capturing one, so
// what is wired on a template also works for the dragons made from it. Both calls are virtual and
// reach the kind's own version.
void Defender::WireHealth(HealthControl& health) {
    health.AnimateHit = [](engine::GameObject& bearer) {
        if (auto* d = bearer.GetComponent<Defender>()) d->AnimateHit();
    };
    health.CallDeathSequence = [](engine::GameObject& bearer) {
        if (auto* d = bearer.GetComponent<Defender>()) d->DeathSequence();
    };
}

// ---- creation and set-up ----

void Defender::OnCreate() {
    // Every dragon draws with its own copy of the material, so its "_Frozen" is its own.
    for (auto* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Parts without the tag keep their own material and so do not take the frozen look.
        if (!r->gameObject().CompareTag(kMaterialTag)) continue;
        r->material = material;
        bodyRenderers.emplace_back(r);
    }
    // SetSpawningSound must come first, since it is the kind that fills spawningSound. On the
    // ending level neither step runs.
    if (DayNumber() != kEndingLevel) {
        SetSpawningSound();
        if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(spawningSound, 0, 1);
    }
    if (InScene(*this, kNewDefenderScene) || InScene(*this, kEndingScene)) {
        // The cut-scenes show no life bar.
        HealthControl* health = Health();
        // The bar's parent is what gets destroyed, so its surroundings go with it; a bar without a
        // parent is left in place.
        engine::GameObject* bar = health != nullptr ? health->bar.Get() : nullptr;
        if (bar != nullptr && bar->transform().Parent() != nullptr) {
            engine::GameObject::Destroy(bar->transform().Parent()->gameObject());
        }
    }
}

void Defender::OnFirstFrame() { SetUp(); }

// Kinds that override this must still call it: the drawing order, the day's-end poses, the marker
// handles and the crystal upgrade are all set here.
void Defender::SetUp() {
    SetName();
    SetOrder(FieldGeometry::DefenderOrder(transform().Position().y));
    // The lambdas capture this, so they are registered under the dragon as owner; DeathSequence
    // and OnDestroy take them off again through RemoveAll.
    GameStatus::endGameDelegate.Add(*this, [this] { FailSequence(); });
    GameStatus::winGameDelegate.Add(*this, [this] { WinSequence(); });
    if (engine::GameObject* marker = occupiedSquareMarker.Get())
        squareColor = marker->GetComponent<engine::SpriteRenderer>();
    mySquareCollider = GetComponent<engine::Collider>();
    if (engine::Transform* freeze = transform().Find("Freeze"))
        freezeParticles = freeze->gameObject().GetComponent<engine::ParticleSystem>();
    if (InScene(*this, kNewDefenderScene)) return;
    // Both tests are needed: the day itself must be 19 or later and the player must have done at
    // least 18 levels. The two cut-scenes get no upgrade.
    if (!InScene(*this, kEndingScene) && DayNumber() > kLastDayWithoutCrystals &&
        GameSettings::LevelDone() > kLastDayWithoutCrystals - 1)
        SetCrystalUpgrade();
}

// Keeps the name up to and including the '@' and puts the present position behind it, so calling
// it again after a move replaces the old position instead of adding a second one. A name without
// '@' is replaced by the position alone.
void Defender::SetName() {
    std::string name = gameObject().Name();
    auto at = name.find('@');
    name = at == std::string::npos ? std::string() : name.substr(0, at + 1);
    gameObject().SetName(name + transform().Position().ToString());
}

// Event names that match none of these are ignored.
void Defender::OnAnimationEvent(std::string_view eventName) {
    if (eventName == DefenderRig::kEndOfBirthAnimation)
        EndOfBirthAnimation();
    else if (eventName == DefenderRig::kPlayAttackVoice)
        AnimationPlayAttackVoice();
    else if (eventName == DefenderRig::kAttackEvent1)
        AnimationAttackEvent_1();
    else if (eventName == DefenderRig::kAttackEvent2)
        AnimationAttackEvent_2();
}

// ---- activation ----

void Defender::EndOfBirthAnimation() {
    // In the ending the dragon joins no lane and isDead stays true, so drags and spells have no
    // effect on it.
    if (DayNumber() == kEndingLevel) return;
    // A late call (after death, or a second one) must not register a dead or listed dragon.
    HealthControl* health = Health();
    if (activated || hasDied || (health != nullptr && !health->isAlive)) return;
    // Position and lane are stored before registering because DeathSequence later uses these
    // stored values to free the square and leave the list.
    myPosition = transform().Position();
    myLane = FieldGeometry::Lane(myPosition.y);
    if (GridController* grid = GridController::instance.Get()) grid->AddToLane(*this, myLane);
    GridController::FreeSpaceOnGrid(Reservation(myPosition));
    // Matched by the decrement in the activated branch of DeathSequence; the guard above keeps it
    // to one count per dragon.
    ++GridController::defenderCount;
    activated = true;
    isDead = false;
    engine::Trace::Event("hatch", {{"kind", Egg::Name(myDefenderType)},
                                   {"x", engine::Mathf::RoundToEvenInt(myPosition.x)},
                                   {"y", myLane},
                                   {"lane", myLane},
                                   {"id", CombatantIds::Of(gameObject())}});
}

// ---- dragging to move ----

void Defender::OnPointerDrag() { WhileDragged(); }

void Defender::WhileDragged() {
    // isDead also covers hatching and frozen dragons, so neither can be dragged.
    if (isDead || isMoving || GridController::isPlacing || GridController::isChoosingAttack) return;
    // A pointer held still changes nothing, so the line is not drawn again.
    if (engine::Input::GetAxis("Mouse X") == 0 && engine::Input::GetAxis("Mouse Y") == 0) return;
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr) return;
    // The result is kept for the release, which starts a walk only when both x and y are above 0;
    // a zero movePos therefore means no valid target.
    movePos = grid->DrawLine(transform().Position().XY(), *this);
    triedToMove = true;
}

void Defender::OnPointerRelease() {
    // The release takes the square under the pointer now: the line was last drawn before this
    // frame's hover, so a drag that ends the moment it reaches a square (or leaves one) still goes
    // where it was let go, or nowhere.
    GridController* grid = GridController::instance.Get();
    // Asks again only while the grid still has this dragon as the one to move; otherwise the last
    // stored answer stands.
    if (triedToMove && grid != nullptr && GridController::defenderToMove.Get() == this && !isDead && !isMoving)
        movePos = grid->DrawLine(transform().Position().XY(), *this);
    // A dragon that died or froze while it was dragged goes nowhere.
    if (movePos.x > 0 && movePos.y > 0 && !isDead && !isMoving) StartSequence(MoveToPos(movePos));
    // Cleared so that a later click without a drag cannot start a walk to the old target.
    movePos = {};
    if (triedToMove) {
        GridController::ClearAll();
        triedToMove = false;
    }
}

// Takes the dragon off its lane list at the start and puts it on the list of the lane it ends up
// in, so during the walk it is listed in neither. The kinds may override it.
engine::Sequence Defender::MoveToPos(Vec3 destPos) {
    isMoving = true;
    HideOccupiedSquare();
    // A large dragon has made its own, covering both of its new squares.
    if (engine::GameObject* marker = occupiedSquareMarker.Get(); marker != nullptr && !IsLarge()) {
        // The marker was just hidden and tinted red again, so the copy is red but inactive and has
        // to be switched on. It stays at the destination until the end of this sequence or the
        // dragon's death.
        engine::GameObject& copy = gameObject().GetScene().Instantiate(*marker, destPos);
        copy.SetActive(true);
        destinationRedMarker = copy;
    }
    if (GridController* grid = GridController::instance.Get()) grid->RemoveFromLane(*this, myLane);
    // Set to the destination before the first step, so a dragon that dies on the way frees the
    // square it was heading for.
    myPosition = destPos;
    engine::Transform* body = nullptr;
    if (engine::Animator* a = animator.Get()) body = a->transform().Parent();
    bool mirrored = false;
    // Walking towards smaller x flips the picture by mirroring the animator's parent; the flag
    // makes sure it is turned back after the walk.
    if (destPos.x < transform().Position().x && body != nullptr) {
        body->SetLocalScale({-1, 1, 1});
        mirrored = true;
    }
    // Seconds for the walk: a distance of 4 at speed 2 takes 2. A speed of zero or less counts as
    // 1, which avoids dividing by zero.
    float duration = Vec3::Distance(transform().Position(), destPos) / (moveSpeed > 0 ? moveSpeed : 1);
    if (engine::Animator* a = animator.Get()) {
        a->SetFloat(DefenderRig::kMoveSpeed, 1);
        a->SetTrigger(runTrigger);
    }
    // The shift in z comes after the duration was measured, so it does not lengthen the walk.
    Vec3 start = transform().Position() + Vec3{0, 0, 10};
    for (float t = 0; t < 1;) {
        // With no distance to cover t jumps straight to 1 and the loop ends after one pass.
        t += duration > 0 ? engine::Time::DeltaTime() / duration : 1;
        transform().SetPosition(engine::Mathf::Lerp(start, destPos, t));
        // Worked out each frame because y changes between lanes: y 3 gives 30 and y 4 gives 20, so
        // a dragon further up gets the lower order.
        SetOrder(60 - engine::Mathf::RoundToEvenInt(10 * transform().Position().y));
        // Freezing sets isDead too, so the ice stops a walk where it stands. The steps after the
        // loop still run.
        if (GameStatus::gameOver || isDead) break;
        co_await engine::NextFrame();
    }
    if (mirrored && body != nullptr) body->SetLocalScale({1, 1, 1});
    if (engine::Animator* a = animator.Get()) a->SetTrigger(DefenderRig::kIdle);
    // Taken from where it really stands, which may be short of the destination after an early
    // stop.
    myLane = FieldGeometry::Lane(transform().Position().y);
    // Frozen on the way it still belongs to a lane; only death or the day's end keep it out.
    if (!hasDied && !GameStatus::gameOver) {
        if (GridController* grid = GridController::instance.Get()) grid->AddToLane(*this, myLane);
    }
    SetName();
    isMoving = false;
    if (engine::Collider* c = mySquareCollider.Get()) c->SetEnabled(true);
    while (GridController::isPlacing || GridController::isChoosingMove) co_await engine::NextFrame();
    // Waits until the grid is neither placing nor choosing a move. DeathSequence may have
    // destroyed the marker already, hence the check.
    if (engine::GameObject* marker = destinationRedMarker.Get()) engine::GameObject::Destroy(*marker);
}

// Walks in two legs, first to a fixed corner and then to destPos, without touching lanes or the
// grid.
engine::Sequence Defender::EndingMoveToPos(Vec3 destPos, bool faceLeft) {
    SetOrder(100);
    // Only starts the run animation and returns the leg's seconds; the loops below do the moving.
    auto legTo = [this](Vec3 to) {
        float duration = Vec3::Distance(transform().Position(), to) / (moveSpeed > 0 ? moveSpeed : 1);
        if (engine::Animator* a = animator.Get()) {
            a->SetFloat(DefenderRig::kMoveSpeed, 1);
            a->SetTrigger(runTrigger);
        }
        return duration;
    };
    const Vec3 corner{0, 5.5f, 0};
    Vec3 start = transform().Position();
    float duration = legTo({0, 5.5f, -1});
    for (float t = 0; t < 1;) {
        t += duration > 0 ? engine::Time::DeltaTime() / duration : 1;
        transform().SetPosition(engine::Mathf::Lerp(start, corner, t));
        co_await engine::NextFrame();
    }
    // Read again, since the second leg starts from the corner and not from the first starting
    // point.
    start = transform().Position();
    duration = legTo(destPos);
    for (float t = 0; t < 1;) {
        t += duration > 0 ? engine::Time::DeltaTime() / duration : 1;
        transform().SetPosition(engine::Mathf::Lerp(start, destPos, t));
        // On the second leg the fixed order of 100 gives way to the one for its height.
        SetOrder(FieldGeometry::DefenderOrder(transform().Position().y));
        co_await engine::NextFrame();
    }
    if (faceLeft) transform().SetLocalScale({-1, 1, 1});
    if (engine::Animator* a = animator.Get()) a->SetTrigger(DefenderRig::kIdle);
}

// ---- the occupied square ----

void Defender::ShowOccupiedSquare(engine::Color color) {
    if (engine::SpriteRenderer* sprite = squareColor.Get()) sprite->color = color.WithAlpha(kSquareAlpha);
    if (engine::GameObject* marker = occupiedSquareMarker.Get()) marker->SetActive(true);
}

// Puts the tint back to red, so a colour given to ShowOccupiedSquare lasts for one showing and
// copies made afterwards are red.
void Defender::HideOccupiedSquare() {
    if (engine::GameObject* marker = occupiedSquareMarker.Get()) marker->SetActive(false);
    if (engine::SpriteRenderer* sprite = squareColor.Get()) sprite->color = engine::Color(1, 0, 0, kSquareAlpha);
}

// ---- spells and the freeze ----

void Defender::OnTriggerBegin(engine::Collider& other) {
    if (isDead) return;
    engine::GameObject& spell = other.gameObject();
    float damage = 0;
    bool freeze = false;
    // The first match wins: a tag holding both "Fire" and "Ice" does 150 and does not freeze.
    if (spell.TagContains("Fire")) {
        damage = kFireDamage;
    } else if (spell.TagContains("Ice")) {
        // Ice counts only in the dragon's own lane, judged by the spell's root because the
        // collider may sit on a child. The other spells have no lane test.
        if (FieldGeometry::Lane(spell.transform().Root().Position().y) != myLane) return;
        damage = kIceDamage;
        freeze = true;
    } else if (spell.TagContains("Light")) {
        damage = kLightDamage;
    } else if (spell.TagContains("Shockwave")) {
        damage = kShockwaveDamage;
    } else {
        return;
    }
    // The same collider touching the dragon again does no second damage. Just the latest id is
    // remembered.
    if (other.Id() == lastSpellHit) return;
    lastSpellHit = other.Id();
    // The freeze comes before the damage: in the other order a killing blow would already have set
    // isDead. If the damage kills, DeathSequence clears isFrozen and so ends the freeze.
    if (freeze) StartSequence(Freeze());
    if (HealthControl* health = Health()) health->TakeDamage(damage);
}

engine::Sequence Defender::Freeze() {
    if (isDead) co_return;
    isFrozen = true;
    // Borrowed to stop all action for the length of the freeze; it is given back at the thaw.
    isDead = true;
    engine::Trace::Event("freeze", {{"id", CombatantIds::Of(gameObject())}});
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && freezeSound)
        board->PlaySFX(freezeSound, 0, 1);
    if (engine::Animator* a = animator.Get()) a->speed = 0;
    SetMaterialFloat(engine::Material::kFrozen, 1);
    if (engine::ParticleSystem* p = freezeParticles.Get()) p->Play();
    const float x = transform().Position().x;
    float sign = 1;
    float timer = 0;
    while (isFrozen) {
        // The shake flips sides each frame and grows with time: the divisor is 5 * 200 = 1000, so
        // it is 0.0025 after 2.5 seconds. It is added to the remembered x, so the dragon does not
        // drift.
        float shake = sign * timer / (kFreezeSeconds * 200);
        transform().SetPosition({x + shake, transform().Position().y, FieldGeometry::kSquareZ});
        sign = -sign;
        co_await engine::NextFrame();
        timer += engine::Time::DeltaTime();
        if (timer > kFreezeSeconds) {
            transform().SetPosition({x, transform().Position().y, FieldGeometry::kSquareZ});
            // If the day ended during the freeze, isDead stays set and the dragon does not come
            // back to life after the end.
            if (!GameStatus::gameOver) isDead = false;
            isFrozen = false;
            if (engine::Animator* a = animator.Get()) a->speed = 1;
            SetMaterialFloat(engine::Material::kFrozen, 0);
        }
    }
}

// ---- hit, death and the day's end ----

void Defender::AnimateHit() {
    // The flinch plays only out of the idle or tired state, so a hit does not cut off an attack or
    // a walk.
    engine::Animator* a = animator.Get();
    if (a != nullptr && (a->IsState(DefenderRig::kIdleState) || a->IsState(DefenderRig::kTiredState)))
        a->SetTrigger(DefenderRig::kHit);
}

void Defender::AnimateHitWearing(int crystal) {
    if (crystal == CrystalManager::kGreen) {
        if (engine::ParticleSystem* p = greenCrystalHit.Get()) p->Play();
    }
    // Named with its class to bypass the virtual call; a kind whose AnimateHit calls this method
    // would otherwise call itself without end.
    Defender::AnimateHit();
}

// Undoes the freeze first, because an animator at speed 0 could not play the death.
void Defender::DeathSequence() {
    isFrozen = false;
    if (engine::Animator* a = animator.Get()) a->speed = 1;
    SetMaterialFloat(engine::Material::kFrozen, 0);
    isDead = true;
    // Unlike isDead this is not lifted again, and it keeps a late birth event or the end of a walk
    // from putting the dragon on a lane list.
    hasDied = true;
    if (engine::Collider* c = mySquareCollider.Get()) c->SetEnabled(false);
    if (engine::GameObject* marker = destinationRedMarker.Get()) engine::GameObject::Destroy(*marker);
    // If the player is dragging this very dragon, the choice of a square is called off.
    if (GridController::isChoosingMove && GridController::defenderToMove.Get() == this) GridController::ClearAll();
    if (activated) {
        GridController::FreeSpaceOnGrid(myPosition);
        if (GridController* grid = GridController::instance.Get()) grid->RemoveFromLane(*this, myLane);
        --GridController::defenderCount;
    } else {
        // Died while hatching: only the egg's reservation is left to free.
        GridController::FreeSpaceOnGrid(Reservation(transform().Position()));
    }
    // The body stays for another 1.8 seconds; without this a day ending in that time would make a
    // dead dragon pose.
    GameStatus::endGameDelegate.RemoveAll(*this);
    GameStatus::winGameDelegate.RemoveAll(*this);
    if (engine::Animator* a = animator.Get()) {
        // A hit still waiting in the animator must not compete with the death.
        a->ResetTrigger(DefenderRig::kHit);
        a->SetTrigger(DefenderRig::kDead);
    }
    Vec3 at = transform().Position();
    engine::Trace::Event("defender_gone", {{"kind", Egg::Name(myDefenderType)},
                                           {"x", engine::Mathf::RoundToEvenInt(at.x)},
                                           {"y", FieldGeometry::Lane(at.y)},
                                           {"id", CombatantIds::Of(gameObject())}});
    gameObject().GetScene().Destroy(gameObject(), kBodyRemovalDelay);
}

void Defender::WinSequence() {
    // Stops further action and also breaks off a walk in progress.
    isDead = true;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(DefenderRig::kWin);
}

void Defender::FailSequence() {
    isDead = true;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(DefenderRig::kFail);
}

// Covers dragons that are removed without dying, so no delegate keeps a pointer to a destroyed
// one.
void Defender::OnDestroy() {
    GameStatus::endGameDelegate.RemoveAll(*this);
    GameStatus::winGameDelegate.RemoveAll(*this);
}

}  // namespace kivalor
