/*
 * Runs the three wizard types through one cycle: walk while the cooldown fills, choose and mark a
 * place, play the cast animation, and release the spell when the animation calls CastSpell.
 * isAttacking holds the walk during a cast, and isOnTeleport holds both walk and cast during a
 * teleport. A hit breaks the cycle: AnimateHit starts Teleport, which drops the cast and moves the
 * wizard to another lane. ClearCasting is the shared clean-up for teleport, death and destruction,
 * so anything new that a cast leaves behind belongs there.
 */
#include "enemies/Enemy_Wizard.h"

#include <algorithm>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "combat/CombatantIds.h"
#include "combat/FootSoldierRig.h"
#include "diagnostics/CameraShake.h"
#include "enemies/Enemy_Spell_Fire.h"
#include "enemies/MagicShield.h"
#include "enemies/WizardRig.h"
#include "engine/Animator.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"

namespace kivalor {

namespace {
using Rig = FootSoldierRig;
using engine::Vec3;

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.12f;
constexpr float kShakeDelay = 0.1f;
}  // namespace

Enemy_Wizard::Enemy_Wizard() { leavesMeat = false; }

// The enum's value is the index, so kAwardDay must keep the order of WizardType; kNotebookSlot is
// read the same way.
bool Enemy_Wizard::AwardsCrystal(WizardType type, int day) { return kAwardDay[static_cast<int>(type)] == day; }

// ---- entering the field ----

void Enemy_Wizard::OnFirstFrame() {
    // This list is what Teleport switches off and on again.
    colliders.clear();
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        // The scan probe is no part of its body: it never takes a hit and never comes back on.
        if (c != scanLocationCollider.Get()) colliders.emplace_back(c);
    }
    SetScanActive(false);
    Enemy::OnFirstFrame();
    const int slot = kNotebookSlot[static_cast<int>(type)];
    if (GameSettings::NotebookIndex() < slot) {
        if (Notebook* notebook = Notebook::instance.Get()) notebook->SetMaxIndex(slot);
    }
}

void Enemy_Wizard::OnUpdate() { WalkConditions(); }

void Enemy_Wizard::OnTriggerStay(engine::Collider& /*other*/) {}

// ---- choosing where to cast ----

void Enemy_Wizard::WalkConditions() {
    if (isDead || isAttacking || isOnTeleport) return;
    Walk();
    // The cooldown fills only while the wizard walks on the field; casting, teleporting and having
    // crossed the grid all pause it.
    if (!hasCrossedGrid) spellCooldownTimer += engine::Time::DeltaTime();
    // With no defenders the timer stays full, so the wizard casts as soon as there is one to aim
    // at.
    if (spellCooldownTimer < spellCooldown || GridController::defenderCount <= 0) return;
    switch (type) {
        case WizardType::Red:
            ChooseSpellLocation_Red();
            break;
        case WizardType::Blue:
            ChooseSpellLocation_Blue();
            break;
        case WizardType::Green:
            ChooseSpellLocation_Green();
            break;
    }
    // Only the red choice can fail; it clears readyToCast, and the wizard walks on.
    if (readyToCast) SpellAnimation();
}

// Tries each corner and keeps the one where the fire would burn most. It counts with the spell's
// own Burnable, so the choice and the later damage follow the same rule; that holds for the area
// only while the probe's size matches the spell's overlapBox.
void Enemy_Wizard::ChooseSpellLocation_Red() {
    isAttacking = true;
    SetScanActive(true);
    engine::BoxCollider* probe = scanLocationCollider.Get();
    const engine::Vec2 size = probe != nullptr ? probe->size : engine::Vec2{1.8f, 1.8f};
    int best = 0;
    engine::Vec2 place;
    for (int x = kRedScanFirst; x >= 1; --x) {
        for (int y = kRedScanFirst; y >= 1; --y) {
            // The block of four squares round the corner (x + 0.5, y + 0.5): what the fire would burn
            // there (the squares' own colliders are triggers here, so they are counted by their
            // health rather than left out as triggers).
            const engine::Vec2 corner{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const int count = static_cast<int>(Enemy_Spell_Fire::Burnable(corner, size).size());
            // Strictly greater, so on a tie the corner tried first stays. If corners at x = 2 and
            // x = 1 both count 3, the one at x = 2 is kept, because x runs downwards; within a
            // column the higher y wins.
            if (count > best) {
                best = count;
                place = corner;
            }
        }
    }
    // Nothing to burn. The timer is not reset, so the search runs again on the next frame.
    if (best == 0) {
        SetScanActive(false);
        isAttacking = false;
        readyToCast = false;
        return;
    }
    spellLocation = {place.x, place.y, -1};
    // The marker is a copy of the scan object, made while that object is switched on. It shares x
    // and y with the spell but has its own depth.
    showSpellArea = Marker({place.x, place.y, 1});
    SetScanActive(false);
    readyToCast = true;
}

// Needs no search: the spell runs along the wizard's own lane, so the marker takes a fixed x and
// only its y from the scan object.
void Enemy_Wizard::ChooseSpellLocation_Blue() {
    SetScanActive(true);
    const engine::GameObject* scan = ScanObject();
    const float y = scan != nullptr ? scan->transform().Position().y : transform().Position().y;
    showSpellArea = Marker({kBlueMarkerX, y, 0});
    SetScanActive(false);
    readyToCast = true;
}

// Fills greenSpellTarget up to kStrikes, defenders first and random squares after. Markers still
// alive from before count towards that number.
void Enemy_Wizard::ChooseSpellLocation_Green() {
    // Markers a teleport took away leave no strike behind.
    std::erase_if(greenSpellTarget,
                  [](const engine::Handle<engine::GameObject>& h) { return h.Get() == nullptr || h->IsDestroyed(); });
    std::vector<Vec3> positions;
    if (GridController* grid = GridController::instance.Get()) {
        for (const auto& lane : grid->DefenderLane) {
            for (const auto& h : lane) {
                if (const Defender* d = h.Get()) positions.push_back(d->transform().Position());
            }
        }
    }
    SetScanActive(true);
    // Each chosen position is taken out of the list, so one entry cannot be drawn twice.
    while (!positions.empty() && greenSpellTarget.size() < kStrikes) {
        const int i = engine::Random::Range(0, static_cast<int>(positions.size()));
        greenSpellTarget.emplace_back(&Marker(positions[static_cast<std::size_t>(i)]));
        positions.erase(positions.begin() + i);
    }
    // Range leaves out its upper bound, so both numbers run from 1 to 5. These squares are not
    // checked against the earlier markers, so two strikes may share one.
    while (greenSpellTarget.size() < kStrikes) {
        const int x = engine::Random::Range(1, 6);
        const int y = engine::Random::Range(1, 6);
        greenSpellTarget.emplace_back(&Marker({static_cast<float>(x), static_cast<float>(y), 0}));
    }
    SetScanActive(false);
    readyToCast = true;
}

// ---- casting ----

void Enemy_Wizard::SpellAnimation() {
    isAttacking = true;
    if (SoundBoard* board = SoundBoard::instance.Get()) {
        castSFXid = castingSFX ? board->PlaySFXAndGetID(castingSFX, 0, false) : -1;
        castVoiceID = castVoice ? board->PlayVoiceAndGetID(castVoice, 0, false) : -1;
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger(Rig::kAttack);
    engine::Trace::Event("wizard_cast", {{"id", CombatantIds::Of(gameObject())}, {"type", TypeName()}});
}

// Red and blue finish here and free the wizard to walk at once. Green hands over to GreenSpell and
// stays in isAttacking until its last strike. The cooldown restarts for all three at the release.
void Enemy_Wizard::CastSpell() {
    if (isDead || isOnTeleport || !isAttacking) return;  // a teleport or death took the cast away
    engine::Scene& scene = gameObject().GetScene();
    SoundBoard* board = SoundBoard::instance.Get();
    switch (type) {
        case WizardType::Red:
            if (board != nullptr && spellSFX) board->PlaySFX(spellSFX, 0, 1);
            if (spellPrefab.Valid()) scene.Instantiate(spellPrefab, spellLocation);
            ReportSpell(spellLocation);
            SetScanActive(false);
            if (engine::GameObject* area = showSpellArea.Get()) scene.Destroy(*area);
            isAttacking = false;
            break;
        case WizardType::Blue: {
            if (board != nullptr && spellSFX) board->PlaySFX(spellSFX, 0, 1);
            const Vec3 at{kIceSpellX, transform().Position().y, 0};
            // The delayed Destroy is booked at creation, so the ice is removed after kIceLifetime
            // whatever becomes of the wizard.
            if (spellPrefab.Valid()) scene.Destroy(scene.Instantiate(spellPrefab, at), kIceLifetime);
            ReportSpell(at);
            if (engine::GameObject* area = showSpellArea.Get()) scene.Destroy(*area);
            SetScanActive(false);
            isAttacking = false;
            break;
        }
        case WizardType::Green:
            StartSequence(GreenSpell());
            break;
    }
    spellCooldownTimer = 0;
}

// Strikes the markers one after another, kStrikeGap apart. The loop is suspended while it walks
// greenSpellTarget, so nothing may add to or clear that list until it ends.
engine::Sequence Enemy_Wizard::GreenSpell() {
    engine::Scene& scene = gameObject().GetScene();
    for (const auto& h : greenSpellTarget) {
        engine::GameObject* marker = h.Get();
        // A teleport destroys the markers but leaves their handles in the list. They are passed
        // over without a wait, so an interrupted cast runs out the next time it resumes.
        if (marker == nullptr || marker->IsDestroyed()) continue;
        const Vec3 at = marker->transform().Position();
        if (spellPrefab.Valid()) scene.Instantiate(spellPrefab, at);
        ReportSpell(at);
        scene.Destroy(*marker, kMarkerLinger);
        if (CameraShake* shake = CameraShake::instance.Get())
            shake->Shake(kShakeSeconds, kShakeStrength, kShakeDelay, true);
        if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && spellSFX)
            board->PlaySFX(spellSFX, 0, 1);
        co_await engine::WaitSeconds{kStrikeGap};
    }
    greenSpellTarget.clear();
    isAttacking = false;
}

void Enemy_Wizard::OnAnimationEvent(std::string_view eventName) {
    if (eventName == WizardRig::kCastSpell) {
        CastSpell();
    } else {
        Enemy::OnAnimationEvent(eventName);
    }
}

// ---- a hit: the teleport ----

void Enemy_Wizard::AnimateHit() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(Rig::kHit);
    // A hit during a teleport plays its animation but does not start a second teleport over the
    // first.
    if (!isOnTeleport) StartSequence(Teleport());
}

// Starts at the highest lane and moves down only for a strictly smaller count, so ties go to the
// higher lane. If the last lane were 3 and lanes 1 to 3 held 2, 1 and 1 defenders, the answer
// would be 3. Entry 0 is never considered, and without a grid the last lane is returned.
int Enemy_Wizard::LaneWithFewestDefenders() {
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr) return FieldGeometry::kLaneListCount - 1;
    int lane = FieldGeometry::kLaneListCount - 1;
    for (int l = lane; l >= 1; --l) {
        if (grid->DefenderLane[static_cast<std::size_t>(l)].size() <
            grid->DefenderLane[static_cast<std::size_t>(lane)].size())
            lane = l;
    }
    return lane;
}

// Shrinks the wizard away, waits, and brings it back in the lane with fewest defenders. While it
// is away its colliders are off and it is on neither of the spawner's lists.
engine::Sequence Enemy_Wizard::Teleport() {
    for (auto& h : colliders) {
        if (engine::Collider* c = h.Get()) c->SetEnabled(false);
    }
    // Together these flags make a cast event that still arrives from the old animation return
    // early in CastSpell. Clearing hasCrossedGrid lets the cooldown fill again after the return.
    isAttacking = false;
    isOnTeleport = true;
    hasCrossedGrid = false;
    ClearCasting();
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
        // Must run before myLane changes, since it is the old lane's list that holds the wizard.
        spawner->RemoveEnemyOnLane(*this, myLane, false);
        spawner->RemoveFromScene(*this);
    }
    engine::Trace::Event("teleport", {{"id", CombatantIds::Of(gameObject())}, {"phase", "out"}, {"lane", myLane}});
    PlayEffect(teleportOn, transform().Position());
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && teleport) board->PlaySFX(teleport, 0, 1);
    const Vec3 scale = transform().LocalScale();
    for (float t = 0; t < 1;) {
        // Capping t at 1 makes the last step land exactly on the end scale, however long the
        // frame. Only the width shrinks here, over 1 / kVanishRate seconds.
        t = std::min(t + engine::Time::DeltaTime() * kVanishRate, 1.0f);
        transform().SetLocalScale(engine::Mathf::Lerp(scale, Vec3{0, scale.y, scale.z}, t));
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds{kAwaySeconds};
    // Chosen after the wait, so the count reflects the defenders standing at the moment of return.
    myLane = LaneWithFewestDefenders();
    // The lane number is also its y coordinate.
    transform().SetPosition({kReappearX, static_cast<float>(myLane), transform().Position().z});
    // Ten orders per lane: lane 1 gets kSortBase - 10 and lane 4 kSortBase - 40.
    SetSortingOrder(kSortBase - 10 * myLane);
    PlayEffect(teleportOff, transform().Position());
    // Grows from nothing on all axes in one second, back to the scale saved before the vanishing.
    for (float t = 0; t < 1;) {
        t = std::min(t + engine::Time::DeltaTime(), 1.0f);
        transform().SetLocalScale(engine::Mathf::Lerp(Vec3{}, scale, t));
        co_await engine::NextFrame();
    }
    // Colliders, shield and both lists come back only at full size, and isOnTeleport falls last,
    // so the wizard does not walk or cast before it is listed again.
    for (auto& h : colliders) {
        if (engine::Collider* c = h.Get()) c->SetEnabled(true);
    }
    if (MagicShield* shield = magicShield.Get()) shield->ResetShield();
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
        spawner->AddEnemyOnLane(*this, myLane, true);
        spawner->enemiesOnScene.emplace_back(this);
    }
    isOnTeleport = false;
    engine::Trace::Event("teleport", {{"id", CombatantIds::Of(gameObject())}, {"phase", "in"}, {"lane", myLane}});
}

// ---- death and the crystal ----

void Enemy_Wizard::DeathSequence(bool onScreenDeath) {
    // Only the first call does anything, so the crystal cannot be awarded twice.
    if (deathDone) return;
    deathDone = true;
    StopAllSequences();  // a teleport or a strike under way ends here
    isOnTeleport = false;
    // Comes after StopAllSequences and starts its sequence on the level status, so stopping the
    // wizard's own sequences does not touch it.
    if (onScreenDeath) CallSpawnCrystal();
    ClearCasting();
    Enemy::DeathSequence(onScreenDeath);
}

void Enemy_Wizard::CallSpawnCrystal() {
    PlayEffect(teleportOn, transform().Position());
    GameStatus* status = GameStatus::instance.Get();
    if (status != nullptr && AwardsCrystal(type, status->thisLevel)) {
        // The crystal outlives the body: it rises on the level status.
        status->StartSequence(SpawnCrystal());
    }
}

engine::Sequence Enemy_Wizard::SpawnCrystal() {
    // Position, prefab and scene are taken before the first wait, because the wizard may be gone
    // when it ends. Code after the wait must not read the wizard's members.
    const Vec3 at = transform().Position();
    const engine::Prefab crystalPrefab = CrystalPrefab;
    engine::Scene& scene = gameObject().GetScene();
    co_await engine::WaitSeconds{kCrystalDelay};
    if (!crystalPrefab.Valid()) co_return;
    // Keeps the crystal within 0 and kCrystalMaxX: a wizard dying at x = -0.4 leaves it at x = 0.
    const Vec3 rest{engine::Mathf::Clamp(at.x, 0.0f, kCrystalMaxX), at.y, kCrystalZ};
    engine::Handle<engine::GameObject> crystal = scene.Instantiate(crystalPrefab, rest);
    for (float t = 0; t < 1;) {
        // Twice the frame time, so the rise and growth take half a second. The handle is read
        // again each frame, and the sequence ends quietly if the crystal is gone.
        t = std::min(t + 2 * engine::Time::DeltaTime(), 1.0f);
        engine::GameObject* c = crystal.Get();
        if (c == nullptr) co_return;
        c->transform().SetLocalScale(engine::Mathf::Lerp(Vec3{}, Vec3{1, 1, 1}, t));
        c->transform().SetPosition(engine::Mathf::Lerp(rest - Vec3{0, kCrystalRise, 0}, rest, t));
        co_await engine::NextFrame();
    }
}

// Covers a wizard removed without a death sequence, so its marker and cast sounds do not outlast
// it.
void Enemy_Wizard::OnDestroy() {
    ClearCasting();
    Enemy::OnDestroy();
}

// May run more than once for the same wizard, as on death and then on destruction; setting the ids
// back to -1 keeps a later call from using old ones. The target list is left uncleared because a
// suspended GreenSpell may be walking it; ChooseSpellLocation_Green drops the dead handles later.
void Enemy_Wizard::ClearCasting() {
    if (SoundBoard* board = SoundBoard::instance.Get()) {
        board->StopSFX(castSFXid);
        board->StopVoice(castVoiceID);
    }
    castSFXid = -1;
    castVoiceID = -1;
    engine::Scene& scene = gameObject().GetScene();
    if (engine::GameObject* area = showSpellArea.Get()) scene.Destroy(*area);
    SetScanActive(false);
    for (const auto& h : greenSpellTarget) {
        if (engine::GameObject* marker = h.Get()) scene.Destroy(*marker);
    }
}

void Enemy_Wizard::PlayRandomShout() {
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && shout)
        board->PlayVoice(shout, 0, {0, 0}, 1);
}

void Enemy_Wizard::PlayRandomDeath() {
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && dead) board->PlayVoice(dead, 0, {0, 0}, 1);
}

// ---- helpers ----

engine::GameObject* Enemy_Wizard::ScanObject() const {
    engine::BoxCollider* probe = scanLocationCollider.Get();
    return probe != nullptr ? &probe->gameObject() : nullptr;
}

void Enemy_Wizard::SetScanActive(bool active) const {
    if (engine::GameObject* scan = ScanObject()) scan->SetActive(active);
}

// Returns an object even without a probe, an empty one then, so callers can store the result
// unchecked. The caller owns its removal.
engine::GameObject& Enemy_Wizard::Marker(Vec3 at) {
    engine::Scene& scene = gameObject().GetScene();
    engine::GameObject* scan = ScanObject();
    if (scan == nullptr) return scene.CreateObject("Spell Area");
    engine::GameObject& marker = scene.Instantiate(*scan, at);
    marker.SetName("Spell Area");
    // Only a picture: the copy's probe neither meets nor takes anything.
    if (auto* c = marker.GetComponent<engine::BoxCollider>()) c->SetEnabled(false);
    return marker;
}

// Each effect is booked for removal as it is made, so callers keep no handle to it.
void Enemy_Wizard::PlayEffect(const engine::Prefab& effect, Vec3 at) {
    if (!effect.Valid()) return;
    engine::Scene& scene = gameObject().GetScene();
    scene.Destroy(scene.Instantiate(effect, at), kEffectLifetime);
}

void Enemy_Wizard::ReportSpell(Vec3 at) const {
    engine::Trace::Event("spell",
                         {{"id", CombatantIds::Of(gameObject())}, {"type", TypeName()}, {"x", at.x}, {"y", at.y}});
}

const char* Enemy_Wizard::TypeName() const {
    switch (type) {
        case WizardType::Red:
            return "fire";
        case WizardType::Blue:
            return "ice";
        case WizardType::Green:
            return "lightning";
    }
    return "fire";
}

}  // namespace kivalor
