/*
 * Runs a sneeze clock and a touch-triggered headbutt for one dragon, with isAttacking keeping
 * either from starting while the other plays. OnUpdate counts down only while the dragon is idle;
 * the animation then calls back, AnimationAttackEvent_1 to free the dragon and
 * AnimationAttackEvent_2 to cast the bolt and wind the clock again. The headbutt's damage also
 * waits for its animation event. Crystal colour and damage figures are static and so shared by the
 * kind, while intervals, counters and health belong to the single dragon. SetUp resets the shared
 * colour and bolt damage, so a colour has to be applied after it to hold.
 */
#include "dragons/Defender_Topaz.h"

#include "audio/SoundBoard.h"
#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "diagnostics/CameraShake.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/DragonRigs.h"
#include "field/FieldGeometry.h"
#include "progression/CrystalManager.h"

namespace kivalor {

namespace {
constexpr float kHeadbuttShakeSeconds = 0.2f;
constexpr float kHeadbuttShakeStrength = 0.1f;
}  // namespace

void Defender_Topaz::SetUp() {
    lgtDamage = kLightningDamage;
    crystalUpgd = -1;
    sneezeTimer = longInterval;
    sneezeCounter = static_cast<float>(preSneezeCount);
    if (SoundBoard* board = SoundBoard::instance.Get()) {
        headbuttSound = board->topazHeadbutt;
        preSneezeSFX = {board->topazPreSneeze1, board->topazPreSneeze2};
        longSneeze = board->topazSneeze;
        sneezeAtk = board->topazSneezeAtk;
        // The bolt plays whatever clip its lightningSFX holds, so the clip is handed over here,
        // before the first cast.
        if (Lightning* bolt = lightning.Get()) bolt->lightningSFX = board->lightningBolt;
    }
    Defender::SetUp();
}

// ---- the sneezes ----

void Defender_Topaz::OnUpdate() {
    if (isDead || isMoving || isAttacking) return;
    CheckForAttack();
}

// One timer paces both sneezes and the counter picks which comes. With the template values, 4 s of
// idling brings the first pre-sneeze (counter 2 to 1), 1 s more the second (1 to 0), and another 1
// s the big one. Animation time is not counted, since OnUpdate skips this while isAttacking is
// set.
void Defender_Topaz::CheckForAttack() {
    sneezeTimer -= engine::Time::DeltaTime();
    if (sneezeTimer > 0) return;
    engine::Animator* a = animator.Get();
    if (sneezeCounter > 0) {
        sneezeCounter -= 1;
        if (a != nullptr) a->SetTrigger(TopazRig::kPreSneeze);
        isAttacking = true;
        sneezeTimer = shortInterval;
        PlaySneezeVoice(RandomPreSneeze(), kOwnVoiceAttenuation);
        TraceSneeze("pre");
    } else if (sneezeCounter == 0) {
        // The timer stays run out: the release starts the rhythm again.
        if (a != nullptr) a->SetTrigger(TopazRig::kSneezeAttack);
        // If a move cancels this sneeze before its release, the timer and counter are still at
        // their end, so the big sneeze starts afresh on the next idle frame.
        isAttacking = true;
        PlaySneezeVoice(longSneeze, kOwnVoiceAttenuation);
        TraceSneeze("big");
    }
}

void Defender_Topaz::AnimationAttackEvent_1() { isAttacking = false; }

void Defender_Topaz::AnimationAttackEvent_2() {
    if (Lightning* bolt = lightning.Get()) bolt->CastLightning(crystalUpgd == CrystalManager::kRed);
    sneezeTimer = longInterval;
    // Under blue preSneezeCount is 0, so the counter restarts at 0 and the next sneeze is a big
    // one again.
    sneezeCounter = static_cast<float>(preSneezeCount);
}

void Defender_Topaz::AnimationPlayAttackVoice() {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(sneezeAtk, 0, {0, 0}, kOwnVoiceAttenuation);
}

// Leaves isAttacking, the timer and the counter alone, so a cue does not shift the battle rhythm.
void Defender_Topaz::NewDefenderPreSneeze() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(TopazRig::kPreSneeze);
    PlaySneezeVoice(RandomPreSneeze(), 1);
    TraceSneeze("pre");
}

void Defender_Topaz::NewDefenderBigSneeze() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(TopazRig::kSneezeAttack);
    PlaySneezeVoice(longSneeze, 1);
    TraceSneeze("big");
}

void Defender_Topaz::PlaySneezeVoice(const engine::AudioClipRef& clip, float attenuation) const {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(clip, 0, {0, 0}, attenuation);
}

// Returns a reference, so the empty case needs a clip that outlives the call; hence the static
// one. The random upper bound is exclusive: two clips give index 0 or 1.
const engine::AudioClipRef& Defender_Topaz::RandomPreSneeze() const {
    static const engine::AudioClipRef kNone;
    if (preSneezeSFX.empty()) return kNone;
    return preSneezeSFX[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(preSneezeSFX.size())))];
}

void Defender_Topaz::TraceSneeze(const char* kind) const {
    engine::Trace::Event("sneeze", {{"id", CombatantIds::Of(gameObject())}, {"lane", myLane}, {"kind", kind}});
}

// ---- the headbutt ----

void Defender_Topaz::OnTriggerStay(engine::Collider& other) {
    // A touch is reported again for as long as it lasts; isAttacking keeps it from restarting the
    // headbutt under way, and also means no headbutt interrupts a sneeze.
    if (isDead || isMoving || isAttacking || !other.gameObject().CompareTag("Enemy")) return;
    headbuttTarget = other.gameObject().GetComponent<HealthControl>();
    StartSequence(Headbutt());
}

// Holds isAttacking for the whole headbutt, which also stops the sneeze clock. The damage is not
// dealt here but in HeadbuttAnimationCallDamage, when the animation reaches its impact.
engine::Sequence Defender_Topaz::Headbutt() {
    isAttacking = true;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(TopazRig::kAttack);
    co_await engine::WaitSeconds{kHeadbuttSeconds};
    isAttacking = false;
}

void Defender_Topaz::HeadbuttAnimationCallDamage() {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(headbuttSound, 0, 1);
    if (CameraShake* shake = CameraShake::instance.Get())
        shake->Shake(kHeadbuttShakeSeconds, kHeadbuttShakeStrength, 0, true);
    HealthControl* target = headbuttTarget.Get();
    // A target gone before the impact (or one without health) takes nothing.
    if (target != nullptr && target->gameObject().IsDestroyed()) target = nullptr;
    if (target != nullptr) target->TakeDamage(headbuttDamage);
    // A miss is traced too, with target 0 and damage 0. Sound and shake have likewise played
    // whether or not anything was hit.
    engine::Trace::Event("headbutt", {{"id", CombatantIds::Of(gameObject())},
                                      {"target", target != nullptr ? CombatantIds::Of(target->gameObject()) : 0},
                                      {"damage", target != nullptr ? headbuttDamage : 0.0f},
                                      {"push", false}});
}

void Defender_Topaz::OnAnimationEvent(std::string_view eventName) {
    if (eventName == TopazRig::kHeadbuttEvent)
        HeadbuttAnimationCallDamage();
    else
        Defender::OnAnimationEvent(eventName);
}

// ---- its two squares ----

engine::Sequence Defender_Topaz::MoveToPos(engine::Vec3 destPos) {
    // While this is set, OnUpdate and OnTriggerStay start no sneeze or headbutt.
    isMoving = true;
    if (engine::SpriteRenderer* sprite = squareColor.Get()) sprite->color = engine::Color(1, 0, 0, kSquareAlpha);
    // Its marker, copied to the destination, keeps both squares there taken while it travels (the
    // marker stands on the right-hand square and covers the one to its left as well).
    if (engine::GameObject* marker = occupiedSquareMarker.Get()) {
        engine::GameObject& copy = gameObject().GetScene().Instantiate(*marker, destPos);
        // The source marker's collider may be off, because ShowOccupiedSquare turns it off for the
        // dragon being moved. The copy has to block its squares regardless, so it is switched on
        // explicitly.
        if (auto* c = copy.GetComponent<engine::Collider>()) c->SetEnabled(true);
        copy.SetActive(true);
        destinationRedMarker = copy;
    }
    isAttacking = false;  // a move cancels a sneeze or a headbutt under way
    // The travel runs as a sequence of its own. This one ends a frame later and does not wait for
    // the arrival.
    StartSequence(Defender::MoveToPos(destPos));
    co_await engine::NextFrame();
}

void Defender_Topaz::ShowOccupiedSquare(engine::Color color) {
    // Shown white it is the dragon being moved: its own squares must not block where it may go.
    if (color == engine::Color::White()) {
        if (engine::Collider* own = mySquareCollider.Get()) own->SetEnabled(false);
        if (engine::GameObject* marker = occupiedSquareMarker.Get()) {
            if (auto* c = marker->GetComponent<engine::Collider>()) c->SetEnabled(false);
        }
    }
    Defender::ShowOccupiedSquare(color);
}

// Counterpart of ShowOccupiedSquare: both colliders come back on whatever colour was shown, so the
// squares block again once the highlight is gone.
void Defender_Topaz::HideOccupiedSquare() {
    Defender::HideOccupiedSquare();
    if (engine::Collider* own = mySquareCollider.Get()) own->SetEnabled(true);
    if (engine::GameObject* marker = occupiedSquareMarker.Get()) {
        if (auto* c = marker->GetComponent<engine::Collider>()) c->SetEnabled(true);
    }
}

// ---- colours, hits, voice ----

void Defender_Topaz::SetCrystalUpgrade() { ApplyCrystalUpgrade(CrystalManager::ColourOf(myDefenderType)); }

void Defender_Topaz::ApplyCrystalUpgrade(int colourIndex) {
    switch (colourIndex) {
        case CrystalManager::kRed:
            crystalUpgd = CrystalManager::kRed;
            // Static, so the lower figure applies to the bolts of all Topazes, while the reach is
            // chosen at each release from crystalUpgd.
            lgtDamage = kRedCrystalLightningDamage;
            break;
        case CrystalManager::kBlue:
            crystalUpgd = CrystalManager::kBlue;
            preSneezeCount = 0;
            longInterval = kBlueCrystalInterval;
            // The running countdown is replaced as well, so the first blue sneeze comes after 3 s
            // of idling rather than at the end of the old interval.
            sneezeTimer = kBlueCrystalInterval;
            sneezeCounter = 0;
            break;
        case CrystalManager::kGreen:
            crystalUpgd = CrystalManager::kGreen;
            // Works on the current maximum, so it must run once per dragon: a second call would
            // give four times the health.
            if (HealthControl* health = Health()) health->SetMax(2 * health->GetMax());
            break;
        default:
            break;
    }
}

void Defender_Topaz::AnimateHit() { AnimateHitWearing(crystalUpgd); }

void Defender_Topaz::SetSpawningSound() {
    if (SoundBoard* board = SoundBoard::instance.Get()) spawningSound = board->topazBorn;
}

}  // namespace kivalor
