/*
 * Reads the battlefield out of the scene and adds it to a report as twelve keyed JSON values.
 * AddTo is the entry: it fetches the mascot and the spawner once, and hands them with the scene to
 * one helper per key. The helpers share a pattern, which is to find the objects of a type, skip
 * those that do not count, write each as an object and join them into a list. Where ids are used
 * for sorting, the list does not depend on the order in which the scene finds its objects.
 */
#include "app/FieldState.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/EnemySpawnByArrow.h"
#include "battle/EnemySpawner.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "dragons/Defender_Crystal.h"
#include "dragons/Defender_Emerald.h"
#include "dragons/Defender_Tornado.h"
#include "dragons/Defender_Topaz.h"
#include "dragons/EmeraldLavaBall.h"
#include "enemies/Enemy_Bard.h"
#include "enemies/BurningGround.h"
#include "enemies/Enemy_Chemist.h"
#include "enemies/Enemy_Rogue.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/EggBehavior.h"
#include "field/FieldGeometry.h"
#include "field/MascotBehavior.h"
#include "field/MeatDrop.h"
#include "field/MeatPlant.h"
#include "field/UIManager.h"

namespace kivalor {

namespace {
// The first match wins, so the order is a priority. A dead enemy reads "dead" even if it was
// fleeing, and one that fights after crossing the grid still reads "cave".
const char* EnemyState(const Enemy& e) {
    if (e.isDead) return "dead";
    if (e.flee) return "fleeing";
    if (e.hasCrossedGrid) return "cave";  // past the field, climbing into the cave
    if (e.isAttacking) return "fighting";
    return "walking";
}

// Every enemy on the scene, whatever it is doing, by id.
std::string AllEnemies(const engine::Scene& scene) {
    // Each finished JSON text is paired with its id, because the text alone would not sort by
    // number: as text, 10 comes before 9.
    std::vector<std::pair<int, std::string>> items;
    for (const Enemy* e : scene.FindObjectsOfType<Enemy>(true)) {
        const engine::GameObject& o = e->gameObject();
        engine::Vec3 p = o.transform().Position();
        int id = CombatantIds::Of(o);
        JsonObject entry;
        entry.Int("id", id)
            .Text("name", o.Name())
            .Text("template", e->templateId)
            .Int("lane", e->myLane)
            .Num("x", p.x)
            .Num("y", p.y)
            .Num("health", FieldState::HealthOf(o))
            .Text("state", EnemyState(*e));
        // A rogue sneaking by night is on no lane's list: only here, and whether it has been found.
        if (const auto* rogue = dynamic_cast<const Enemy_Rogue*>(e)) entry.Bool("revealed", !rogue->isHidden);
        // Under a bard's song; and each bard, whether it sings now.
        const HealthControl* health = e->myHealthControl.Get();
        // An enemy whose health handle is empty is reported as not buffed, so the key is present
        // either way.
        entry.Bool("buffed", health != nullptr && health->hasBuff);
        if (const auto* bard = dynamic_cast<const Enemy_Bard*>(e)) entry.Bool("singing", bard->isSinging);
        // A chemist: whether she is aiming or has thrown, and the square she picked once she has.
        if (const auto* chemist = dynamic_cast<const Enemy_Chemist*>(e)) {
            entry.Bool("aiming", chemist->isAiming).Bool("thrown", chemist->thrown);
            // The two target keys are left out until she aims or has thrown, so a reader need not
            // take a default position for a real square.
            if (chemist->isAiming || chemist->thrown) entry.Num("targetX", chemist->target.x).Num("targetY", chemist->target.y);
        }
        items.emplace_back(id, entry.Close());
    }
    // Pairs compare by their first member, so this orders by id; the texts would only be compared
    // if two ids were equal.
    std::sort(items.begin(), items.end());
    std::vector<std::string> out;
    // The texts are moved out, which leaves items hollow; nothing reads it after this.
    for (auto& item : items) out.push_back(std::move(item.second));
    return JsonList(out);
}

// The first match wins. Death is taken from the health component, not from the dragon's own isDead
// flag, which is asked near the end and means something else here. A dragon that is both moving
// and frozen reads "moving".
const char* DragonState(const Defender& d) {
    const HealthControl* health = d.GetComponent<HealthControl>();
    // A dragon without a health component skips this test and is judged by its flags alone.
    if (health != nullptr && !health->isAlive) return "dead";
    if (!d.activated) return "hatching";
    if (d.isMoving) return "moving";
    if (d.isFrozen) return "frozen";
    if (d.isAttacking) return "fighting";
    if (d.isDead) return "posing";  // the day is over
    return "standing";
}

// Every dragon and meat plant on the scene, hatching, standing, on the move or dying, by id.
std::string AllDefenders(const engine::Scene& scene) {
    std::vector<std::pair<int, std::string>> items;
    // Shared by the two loops below, so dragons and meat plants land in the same list and are
    // sorted together. The kind and lane are passed in because the two types get them in different
    // ways.
    auto add = [&items](const engine::GameObject& o, int kind, int lane, const char* state) {
        engine::Vec3 p = o.transform().Position();
        int id = CombatantIds::Of(o);
        items.emplace_back(id, JsonObject()
                                   .Int("id", id)
                                   .Text("kind", Egg::Name(kind))
                                   .Int("lane", lane)
                                   .Num("x", p.x)
                                   .Num("y", p.y)
                                   .Num("health", FieldState::HealthOf(o))
                                   .Text("state", state)
                                   .Close());
    };
    for (const Defender* d : scene.FindObjectsOfType<Defender>(true))
        add(d->gameObject(), d->myDefenderType, d->myLane, DragonState(*d));
    // For a plant the lane is worked out from its height on the field, where a dragon brings its
    // own myLane.
    for (const MeatPlant* m : scene.FindObjectsOfType<MeatPlant>(true)) {
        // Death comes before ripeness, so a plant that dies with meat on it reads "dead".
        const char* state = m->isDead ? "dead" : (m->hasMeat ? "ripe" : "growing");
        add(m->gameObject(), MeatPlant::myDefenderType, FieldGeometry::Lane(m->transform().Position().y), state);
    }
    std::sort(items.begin(), items.end());
    std::vector<std::string> out;
    for (auto& item : items) out.push_back(std::move(item.second));
    return JsonList(out);
}

// Meat lying on the field, and meat on its way to the counter (picked).
std::string MeatDrops(const engine::Scene& scene) {
    std::vector<std::string> out;
    for (const MeatDrop* drop : scene.FindObjectsOfType<MeatDrop>(true)) {
        // A drop that is free or not active in the scene is not meat the player can see, so it
        // must not be counted.
        if (drop->IsFree() || !drop->gameObject().ActiveInHierarchy()) continue;
        engine::Vec3 p = drop->GetWorldPos();
        out.push_back(JsonObject().Num("x", p.x).Num("y", p.y).Bool("picked", drop->picked).Close());
    }
    return JsonList(out);
}

// Eggs between the button press and the hatching: in the mascot's paws, then laid on their square.
std::string Eggs(const engine::Scene& scene, const MascotBehavior* mascot) {
    std::vector<std::string> out;
    // A negative kind means empty paws; kind 0 is a real egg, so the test has to include zero.
    if (mascot != nullptr && mascot->CarriedKind() >= 0) {
        out.push_back(JsonObject()
                          .Text("kind", Egg::Name(mascot->CarriedKind()))
                          .Num("x", MascotBehavior::eggPos.x)
                          .Num("y", MascotBehavior::eggPos.y)
                          .Text("stage", "carried")
                          .Close());
    }
    // These come after the carried egg, so if there is one it is the first entry of the list.
    for (const EggBehavior* egg : scene.FindObjectsOfType<EggBehavior>(true)) {
        // A hatched egg is left out even while its object is still in the scene, so it does not
        // stay in the report as laid.
        if (egg->Hatched()) continue;
        engine::Vec3 at = egg->LaidAt();
        out.push_back(JsonObject()
                          .Text("kind", Egg::Name(egg->Kind()))
                          .Num("x", at.x)
                          .Num("y", at.y)
                          .Text("stage", "laid")
                          .Close());
    }
    return JsonList(out);
}

std::string Mascot(const MascotBehavior* mascot) {
    // The bare word is valid JSON when added as a value, so the report's mascot key is there even
    // without a mascot.
    if (mascot == nullptr) return "null";
    engine::Vec3 p = mascot->transform().Position();
    // Read once for the test and the name below; a negative value must not be passed on as a kind,
    // and gives "none".
    int carried = mascot->CarriedKind();
    return JsonObject()
        .Text("phase", MascotBehavior::PhaseName(mascot->phase))
        .Num("x", p.x)
        .Num("y", p.y)
        .Text("carrying", carried >= 0 ? Egg::Name(carried) : "none")
        .Close();
}

// The squares a chemist's bomb set burning, while they burn.
std::string BurningGrounds(const engine::Scene& scene) {
    std::vector<std::string> out;
    for (const BurningGround* fire : scene.FindObjectsOfType<BurningGround>()) {
        // The object can outlast its fire or exist before it, so being found is not enough to be
        // listed.
        if (!fire->burning) continue;
        engine::Vec3 p = fire->transform().Position();
        out.push_back(JsonObject().Num("x", p.x).Num("y", p.y).Close());
    }
    return JsonList(out);
}

// The Emerald: its colour today, whether the mascot is breathing its flames, and its lava balls.
std::string Emerald(const engine::Scene& scene, const MascotBehavior* mascot) {
    // Filled in the order the scene finds the balls; they carry no id here, so a reader cannot
    // follow one ball from report to report by its place.
    std::vector<std::string> balls;
    for (const EmeraldLavaBall* ball : scene.FindObjectsOfType<EmeraldLavaBall>()) {
        engine::Vec3 p = ball->transform().Position();
        balls.push_back(JsonObject().Num("x", p.x).Num("y", p.y).Bool("flying", ball->Flying()).Close());
    }
    // Looked up by the name "Flames" under the mascot. If that child is renamed or there is no
    // mascot, the pointer is null and flames reads false without an error.
    const engine::Transform* flames = mascot != nullptr ? mascot->transform().Find("Flames") : nullptr;
    // The colour is written as the raw number here and for the other dragons below, while
    // CrystalState writes the Emerald's as a word.
    return JsonObject()
        .Int("color", Defender_Emerald::crystalUpgd)
        .Bool("flames", flames != nullptr && flames->gameObject().ActiveInHierarchy())
        .Add("lavaBalls", JsonList(balls))
        .Close();
}

// The Crystal dragons: today's colour, and each one's hardening and attacks, by id.
std::string CrystalDragons(const engine::Scene& scene) {
    // The three states are independent flags, not one state with a priority, so two of them can be
    // true in the same entry.
    std::vector<std::pair<int, std::string>> items;
    for (const Defender_Crystal* c : scene.FindObjectsOfType<Defender_Crystal>()) {
        const int id = CombatantIds::Of(c->gameObject());
        items.emplace_back(id, JsonObject()
                                   .Int("id", id)
                                   .Bool("hardened", c->harden)
                                   .Bool("headbutting", c->isAttacking)
                                   .Bool("shooting", c->isShooting)
                                   .Close());
    }
    std::sort(items.begin(), items.end());
    std::vector<std::string> out;
    for (auto& item : items) out.push_back(std::move(item.second));
    // The colour is a static of the type, so it stands once beside the list and is reported even
    // when no such dragon is in the scene.
    return JsonObject().Int("color", Defender_Crystal::crystalUpgd).Add("dragons", JsonList(out)).Close();
}

// Every Tornado in the scene: its stamina, whether it is tired and whether it is blowing.
std::string Tornados(const engine::Scene& scene) {
    // Unlike the Crystal and Topaz lists this one is not sorted; entries are told apart by their
    // id, not by their place.
    std::vector<std::string> out;
    for (const Defender_Tornado* t : scene.FindObjectsOfType<Defender_Tornado>()) {
        // A destroyed object can still turn up in the search, and would otherwise be reported as a
        // dragon on the field.
        if (t->gameObject().IsDestroyed()) continue;
        out.push_back(JsonObject()
                          .Int("id", CombatantIds::Of(t->gameObject()))
                          .Int("lane", t->myLane)
                          .Num("stamina", t->currentStamina)
                          .Num("maxStamina", t->maxStamina)
                          .Bool("tired", t->Tired())
                          .Bool("blowing", t->Blowing())
                          .Bool("wind", t->windIsOn)
                          .Close());
    }
    return JsonObject().Int("color", Defender_Tornado::crystalUpgd).Add("dragons", JsonList(out)).Close();
}

// The Topaz dragons: today's colour and bolt damage, and each one's sneeze clock, by id.
std::string TopazDragons(const engine::Scene& scene) {
    std::vector<std::pair<int, std::string>> items;
    for (const Defender_Topaz* t : scene.FindObjectsOfType<Defender_Topaz>()) {
        const int id = CombatantIds::Of(t->gameObject());
        // The sneeze counter is written as a whole number; the cast drops a fraction if there is
        // one.
        items.emplace_back(id, JsonObject()
                                   .Int("id", id)
                                   .Num("sneezeTimer", t->sneezeTimer)
                                   .Int("preSneezesLeft", static_cast<int>(t->sneezeCounter))
                                   .Bool("busy", t->isAttacking)
                                   .Close());
    }
    // Same id order as the other sorted lists, so two reports can be compared entry by entry.
    std::sort(items.begin(), items.end());
    std::vector<std::string> out;
    for (auto& item : items) out.push_back(std::move(item.second));
    return JsonObject()
        .Int("color", Defender_Topaz::crystalUpgd)
        .Num("boltDamage", Defender_Topaz::lgtDamage)
        .Add("dragons", JsonList(out))
        .Close();
}

// The alarm arrows on the field: the lane's, and those that run in and bring their enemy.
std::string Alarms(const EnemySpawner* spawner) {
    std::vector<std::string> out;
    // No spawner gives an empty list, not null, so a reader can loop over the value without a
    // check.
    if (spawner == nullptr) return JsonList(out);
    for (const auto& handle : spawner->Arrows()) {
        const engine::GameObject* arrow = handle.Get();
        // The spawner's list may still hold handles of arrows that are gone, so both an empty
        // handle and a destroyed object are passed over.
        if (arrow == nullptr || arrow->IsDestroyed()) continue;
        engine::Vec3 p = arrow->transform().Position();
        JsonObject item;
        // The arrow's lane comes from its height; the myLane tested below belongs to the enemy it
        // may bring.
        item.Int("lane", FieldGeometry::Lane(p.y)).Num("x", p.x);
        const EnemySpawnByArrow* byArrow = arrow->GetComponent<EnemySpawnByArrow>();
        // An arrow without the component, or with a lane below 1, only warns. It stays in the
        // list, but without the brings key.
        if (byArrow != nullptr && byArrow->myLane >= 1) item.Text("brings", byArrow->myPrefab);
        out.push_back(item.Close());
    }
    return JsonList(out);
}

// The egg buttons in bar order.
std::string Buttons() {
    std::vector<std::string> out;
    // Follows the shared button list, which gives the bar order.
    for (const auto& handle : UIManager::DefenderButtonList) {
        const DefenderButton* b = handle.Get();
        // Empty handles are skipped without a gap, so an entry's place here can be lower than its
        // index in DefenderButtonList; use the kind to identify a button.
        if (b == nullptr) continue;
        out.push_back(JsonObject()
                          .Text("kind", Egg::Name(b->myDefenderType))
                          .Int("cost", b->myCurrentCost)
                          .Bool("shown", b->IsShown())
                          .Bool("interactable", b->IsPressable())
                          .Bool("cooldown", b->isOnCoolDown)
                          .Bool("selected", b->IsSelected())
                          .Text("state", b->State())
                          .Close());
    }
    return JsonList(out);
}

}  // namespace

// Gives 0 both for an object without a health component and for one with no health left. A caller
// that must tell them apart needs another sign, such as the state text. BossState uses this too.
float FieldState::HealthOf(const engine::GameObject& combatant) {
    const HealthControl* health = combatant.GetComponent<HealthControl>();
    return health != nullptr ? health->GetCurrent() : 0.0f;
}

// Adds its keys to a report the caller has opened and does not close it, so more can follow.
void FieldState::AddTo(JsonObject& report, const engine::Scene& scene) {
    // May be null. Eggs, Mascot and Emerald each check for that, so the pointer is passed on as it
    // is.
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    report.Add("allEnemies", AllEnemies(scene))
        .Add("allDefenders", AllDefenders(scene))
        .Add("meatDrops", MeatDrops(scene))
        .Add("eggs", Eggs(scene, mascot))
        .Add("mascot", Mascot(mascot))
        .Add("emerald", Emerald(scene, mascot))
        .Add("crystalDragon", CrystalDragons(scene))
        .Add("tornado", Tornados(scene))
        .Add("topaz", TopazDragons(scene))
        .Add("burningGround", BurningGrounds(scene))
        .Add("alarms", Alarms(EnemySpawner::instance.Get()))
        .Add("buttons", Buttons());
}

}  // namespace kivalor
