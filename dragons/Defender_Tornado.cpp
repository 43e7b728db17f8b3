/*
 * Runs bouts of wind against the enemies ahead in the lane, paid for with stamina, and bites what
 * comes too close. OnUpdate rests the dragon and looks for enemies; when there are some,
 * AttackToDeath takes over and loops until stamina, enemies or the dragon itself give out. The
 * wind starts only when the flapping animation calls AnimationAttackEvent_1, which sets windIsOn,
 * and stamina is spent only from then on. Tiredness is kept in the animator, not in a field.
 * Biting runs beside all this with its own cooldown, so the dragon can bite in the middle of a
 * bout.
 */
#include "dragons/Defender_Tornado.h"

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/DragonRigs.h"
#include "field/FieldGeometry.h"
#include "progression/CrystalManager.h"

namespace kivalor {

namespace {
// A missing animator, or a rig without the parameter, reads as false, and SetAnimatorBool ignores
// it in the same way, so callers need no checks of their own.
bool AnimatorBool(const engine::Animator* a, const char* name) {
    return a != nullptr && a->HasParameter(name) && a->GetBool(name);
}
void SetAnimatorBool(engine::Animator* a, const char* name, bool value) {
    if (a != nullptr && a->HasParameter(name)) a->SetBool(name, value);
}
}  // namespace

void Defender_Tornado::SetUp() {
    crystalUpgd = -1;
    // Starts rested. A blue crystal applied later doubles maxStamina and refills to the new
    // maximum.
    currentStamina = maxStamina;
    Defender::SetUp();
}

bool Defender_Tornado::Tired() const { return AnimatorBool(animator.Get(), TornadoRig::kTired); }

void Defender_Tornado::OnUpdate() {
    // The last bout's wind dies away once the wings are still.
    engine::ParticleSystem* wind = activeWind.Get();
    // AttackToDeath ends a bout by lowering the animator flag and leaves the particles to this
    // check, which then runs on the next update. The object is kept for kWindFadeSeconds after the
    // stop so the gust already in the air can thin out.
    if (wind != nullptr && wind->IsEmitting() && !AnimatorBool(animator.Get(), TornadoRig::kAttacking)) {
        wind->Stop();
        if (engine::AudioSource* audio = myAudioSource.Get()) audio->Stop();
        gameObject().GetScene().Destroy(wind->gameObject(), kWindFadeSeconds);
        // Wings stilled from outside a bout (its cut-scene drives them): its wind is off as well.
        if (windIsOn && !isAttacking) {
            // A bout traces the end of its own wind, so the isAttacking test keeps the same end
            // from being traced twice.
            TraceWind(false);
            windIsOn = false;
        }
    }
    // Rest comes before the search for enemies, so a tired dragon that wakes in this frame can
    // start a bout in the same frame.
    if (isDead || isAttacking || isMoving) return;
    RecoverStamina();
    CheckForAttack();
}

// Called on idle frames only, so nothing is regained during a bout. From 0, the default 4 takes 2
// s at 2 a second; with blue, 8 at 4 a second also takes 2 s. The frame that fills the bar returns
// early, and the next call wakes the dragon, hides the bar and trims any overshoot.
void Defender_Tornado::RecoverStamina() {
    if (currentStamina < maxStamina) {
        currentStamina +=
            engine::Time::DeltaTime() * (crystalUpgd == CrystalManager::kBlue ? kBlueRecovery : kRecovery);
        UpdateStaminaBar();
        return;
    }
    // Rested full, whether the last step overshot or landed on the maximum exactly: a tired dragon
    // that lands exactly on it must wake too, or it would never flap again.
    if (Tired()) SetTired(false);
    ShowStaminaBar(false);
    currentStamina = maxStamina;
}

// The fill is scaled by the share left, so 3 of 4 gives 0.75; a maximum of 0 shows an empty bar
// instead of dividing by it.
void Defender_Tornado::UpdateStaminaBar() const {
    if (engine::GameObject* fill = staminaBarFill.Get())
        fill->transform().SetLocalScale({maxStamina > 0 ? currentStamina / maxStamina : 0, 1, 1});
}

void Defender_Tornado::ShowStaminaBar(bool shown) const {
    engine::GameObject* fill = staminaBarFill.Get();
    if (fill == nullptr) return;
    engine::Transform* bar = fill->transform().Parent();
    // RecoverStamina asks for this on every rested frame, so the bar is touched only when its
    // state really changes.
    if (bar != nullptr && bar->gameObject().ActiveSelf() != shown) bar->gameObject().SetActive(shown);
}

void Defender_Tornado::CheckForAttack() {
    // Only a tired dragon must rest to the full. One whose bout ended for lack of enemies may flap
    // again with whatever stamina it has left.
    if (Tired()) return;
    GetAffectedEnemies();
    if (!affectedEnemies.empty()) StartSequence(AttackToDeath());
}

void Defender_Tornado::GetAffectedEnemies() {
    affectedEnemies.clear();
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    // The lane is used as an index just below, so anything that is not a lane leaves the list
    // empty.
    if (spawner == nullptr || !FieldGeometry::IsLane(myLane)) return;
    const float x = transform().Position().x;
    for (auto& entry : spawner->enemiesOnLane[myLane]) {
        Enemy* e = entry.Get();
        if (e == nullptr) continue;  // gone since it was listed
        const float ex = e->transform().Position().x;
        // Both ends are exclusive: a dragon at x = 2 reaches enemies between 2.4 and 9.5. What is
        // nearer is left to the bite.
        if (ex > x + kZoneFront && ex < kZoneEnd) affectedEnemies.push_back(entry);
    }
}

// Each pass blows the enemies listed on the previous one, then lists them afresh for the loop
// test. Until the animation releases the wind, passes cost no stamina; after that a full 4 lasts
// about 4 s. A move or the dragon's death also ends the loop, and the lines after it clear up in
// every case.
engine::Sequence Defender_Tornado::AttackToDeath() {
    isAttacking = true;
    ShowStaminaBar(true);
    SetAnimatorBool(animator.Get(), TornadoRig::kAttacking, true);
    while (!isDead && !isMoving && currentStamina > 0 && !affectedEnemies.empty()) {
        if (windIsOn) {
            const float step = engine::Time::DeltaTime();
            BlowAffectedEnemies(step);
            currentStamina -= step;
            UpdateStaminaBar();
        }
        // Must happen before the loop ends, because CheckForAttack relies on Tired to keep a spent
        // dragon from starting a new bout at once.
        if (currentStamina <= 0) SetTired(true);
        GetAffectedEnemies();
        co_await engine::NextFrame();
    }
    isAttacking = false;
    SetAnimatorBool(animator.Get(), TornadoRig::kAttacking, false);
    if (windIsOn) TraceWind(false);
    windIsOn = false;
    if (engine::AudioSource* audio = myAudioSource.Get()) audio->Stop();
}

// In lane order: a raised shield is not blown and shelters the enemies visited after it that stand
// at or beyond a little before it.
void Defender_Tornado::BlowAffectedEnemies(float step) {
    // Starts at 98.4, far past kZoneEnd, so nobody is sheltered until a raised shield is met. A
    // shield at x = 6 lowers it to 5.4: an enemy visited later at 5.5 is spared, one at 5 is
    // blown.
    float shelter = 99 - kShelterMargin;
    for (auto& entry : affectedEnemies) {
        Enemy* e = entry.Get();
        if (e == nullptr) continue;
        const float ex = e->transform().Position().x;
        if (e->ShieldIsUp()) {
            shelter = ex - kShelterMargin;
            continue;
        }
        if (ex >= shelter || ex >= kZoneEnd) continue;
        e->SetStatus(Enemy::Status::Wind);
        if (crystalUpgd == CrystalManager::kRed) {
            // Scaled by the frame's length to make 50 a second: a frame of 0.02 s hurts for 1.
            if (HealthControl* health = e->myHealthControl.Get()) health->TakeDamage(step * kRedWindDamage);
        }
    }
}

void Defender_Tornado::SetTired(bool tired) {
    SetAnimatorBool(animator.Get(), TornadoRig::kTired, tired);
    engine::Trace::Event("tornado_tired", {{"id", CombatantIds::Of(gameObject())}, {"tired", tired}});
}

void Defender_Tornado::TraceWind(bool on) const {
    engine::Trace::Event("wind", {{"lane", myLane}, {"on", on}, {"id", CombatantIds::Of(gameObject())}});
}

void Defender_Tornado::AnimationAttackEvent_1() {
    if (SoundBoard* board = SoundBoard::instance.Get()) {
        if (engine::AudioSource* audio = myAudioSource.Get()) {
            // Read at each release, so a changed effects volume applies from the next gust.
            audio->volume = board->sfxVolume;
            audio->Play();
        }
    }
    // A release while an earlier gust still blows ends that one, so no gust is left blowing.
    if (engine::ParticleSystem* old = activeWind.Get(); old != nullptr && old->IsEmitting()) {
        old->Stop();
        gameObject().GetScene().Destroy(old->gameObject(), kWindFadeSeconds);
    }
    if (engine::GameObject* source = windParticles.Get()) {
        engine::GameObject& copy = gameObject().GetScene().Instantiate(*source, source->transform().Position());
        copy.SetActive(true);
        if (auto* p = copy.GetComponent<engine::ParticleSystem>()) {
            p->Play();
            activeWind = p;
        }
    }
    // Flapping can release several gusts in one bout; only the first is traced as the wind coming
    // on.
    if (!windIsOn) TraceWind(true);
    windIsOn = true;
}

// Whatever touches it is bitten when it stands close, or any enemy at all while it is tired.
void Defender_Tornado::OnTriggerStay(engine::Collider& other) {
    // The cooldown also protects biteTarget: another enemy touching the dragon in the middle of a
    // bite cannot replace the one the jaws are closing on.
    if (isDead || isMoving || biteCooldown || !other.gameObject().CompareTag("Enemy")) return;
    HealthControl* health = other.gameObject().GetComponentInParent<HealthControl>();
    biteTarget = health;
    if (health == nullptr || !health->isAlive) return;
    // The same limit as the wind's near edge, so an untired dragon at x = 2 bites up to 2.4 and
    // blows beyond it.
    if (!Tired() && other.transform().Position().x > transform().Position().x + kZoneFront) return;
    StartSequence(BiteAnimation(other.gameObject()));
}

engine::Sequence Defender_Tornado::BiteAnimation(engine::Handle<engine::GameObject> bitten) {
    biteCooldown = true;
    bitePoint = bitten;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(TornadoRig::kBite);
    co_await engine::WaitSeconds{kBiteSeconds};
    biteCooldown = false;
    // Clears a trigger the animator has not used, which would otherwise play a bite later with
    // nothing to bite.
    if (engine::Animator* a = animator.Get()) a->ResetTrigger(TornadoRig::kBite);
}

void Defender_Tornado::AnimationAttackEvent_2() {
    HealthControl* target = biteTarget.Get();
    if (target == nullptr) return;  // gone before the jaws closed
    engine::Trace::Event("bite",
                         {{"id", CombatantIds::Of(gameObject())}, {"target", CombatantIds::Of(target->gameObject())}});
    target->TakeDamage(kBiteDamage);
    // Looked up after the damage, so the effect is skipped if the bitten object is gone by then.
    if (engine::GameObject* at = bitePoint.Get(); at != nullptr && biteFXPrefab.Valid()) {
        engine::GameObject& fx = gameObject().GetScene().Instantiate(biteFXPrefab, at->transform().Position());
        gameObject().GetScene().Destroy(fx, kBiteFXSeconds);
    }
}

void Defender_Tornado::AnimationPlayAttackVoice() {
    SoundBoard* board = SoundBoard::instance.Get();
    engine::Animator* a = animator.Get();
    // The flap and the bite share this animation event, so the animator's current state decides
    // which voice is heard.
    if (board == nullptr || a == nullptr) return;
    // Its chirp as it starts to flap, its snap as it bites.
    if (a->IsState(DefenderRig::kIdleState) || a->IsState(TornadoRig::kFlapStartState))
        board->PlayVoice(board->topazVoice, 0, {0, 0}, 1);
    else if (a->IsState(TornadoRig::kBiteState))
        board->PlayVoice(board->topazBite, 0, {0, 0}, 1);
}

void Defender_Tornado::SetSpawningSound() {
    if (SoundBoard* board = SoundBoard::instance.Get()) spawningSound = board->tornadoBorn;
}

void Defender_Tornado::SetCrystalUpgrade() {
    const int colour = CrystalManager::ColourOf(myDefenderType);
    if (colour != CrystalManager::kNone) ApplyCrystalUpgrade(colour);
}

void Defender_Tornado::ApplyCrystalUpgrade(int colourIndex) {
    switch (colourIndex) {
        case CrystalManager::kRed:
            crystalUpgd = CrystalManager::kRed;
            if (engine::GameObject* gust = crystalWind.Get()) gust->SetActive(true);
            break;
        case CrystalManager::kBlue:
            crystalUpgd = CrystalManager::kBlue;
            // Multiplies the current value, so it must run once per dragon: 4 becomes 8, and a
            // second call would make it 16.
            maxStamina *= 2;
            currentStamina = maxStamina;
            break;
        case CrystalManager::kGreen:
            crystalUpgd = CrystalManager::kGreen;  // its cheaper egg is set on the button
            break;
        default:
            break;
    }
}

void Defender_Tornado::WinSequence() {
    ShowStaminaBar(false);
    Defender::WinSequence();
}

}  // namespace kivalor
