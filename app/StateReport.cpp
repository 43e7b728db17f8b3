#include "app/StateReport.h"

#include <cstdio>

#include <algorithm>
#include <vector>

#include "battle/EnemySpawnByArrow.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/EggBehavior.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/MeatDrop.h"
#include "field/MeatPlant.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"

namespace kivalor {

namespace {
using engine::Trace;

class JsonObject {
public:
    JsonObject& Add(const char* key, const std::string& rawValue) {
        text += (text.empty() ? "{" : ",") + Trace::Quote(key) + ":" + rawValue;
        return *this;
    }
    JsonObject& Num(const char* key, double v) { return Add(key, Trace::Number(v)); }
    JsonObject& Int(const char* key, long long v) { return Add(key, std::to_string(v)); }
    JsonObject& Bool(const char* key, bool v) { return Add(key, v ? "true" : "false"); }
    JsonObject& Text(const char* key, const std::string& v) { return Add(key, Trace::Quote(v)); }
    std::string Close() const { return text.empty() ? "{}" : text + "}"; }

private:
    std::string text;
};

float HealthOf(const engine::GameObject& o) {
    const HealthControl* health = o.GetComponent<HealthControl>();
    return health != nullptr ? health->GetCurrent() : 0.0f;
}

// {"1": [...], ..., "5": [...]}: lanes 1 to 5, each a list made by `item`.
template <class List, class Item>
std::string ByLane(const List& lanes, Item item) {
    JsonObject out;
    for (int lane = 1; lane <= 5; ++lane) {
        std::string list;
        for (const auto& handle : lanes[static_cast<std::size_t>(lane)]) {
            if (!handle) continue;
            list += (list.empty() ? "" : ",") + item(*handle);
        }
        out.Add(std::to_string(lane).c_str(), "[" + list + "]");
    }
    return out.Close();
}

std::string List(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
    return "[" + list + "]";
}

const HealthControl* HealthOn(const engine::GameObject& o) { return o.GetComponent<HealthControl>(); }

const char* EnemyState(const Enemy& e) {
    if (e.isDead) return "dead";
    if (e.flee) return "fleeing";
    if (e.hasCrossedGrid) return "cave";  // past the field, climbing into the cave
    if (e.isAttacking) return "fighting";
    return "walking";
}

// Every enemy on the scene, whatever it is doing, by id.
std::string AllEnemies(const engine::Scene& scene) {
    std::vector<std::pair<int, std::string>> items;
    for (const Enemy* e : scene.FindObjectsOfType<Enemy>(true)) {
        const engine::GameObject& o = e->gameObject();
        engine::Vec3 p = o.transform().Position();
        int id = CombatantIds::Of(o);
        items.emplace_back(id, JsonObject()
                                   .Int("id", id)
                                   .Text("name", o.Name())
                                   .Text("template", e->templateId)
                                   .Int("lane", e->myLane)
                                   .Num("x", p.x)
                                   .Num("y", p.y)
                                   .Num("health", HealthOf(o))
                                   .Text("state", EnemyState(*e))
                                   .Close());
    }
    std::sort(items.begin(), items.end());
    std::vector<std::string> out;
    for (auto& item : items) out.push_back(std::move(item.second));
    return List(out);
}

const char* DragonState(const Defender& d) {
    const HealthControl* health = HealthOn(d.gameObject());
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
    auto add = [&items](const engine::GameObject& o, int kind, int lane, const char* state) {
        engine::Vec3 p = o.transform().Position();
        int id = CombatantIds::Of(o);
        items.emplace_back(id, JsonObject()
                                   .Int("id", id)
                                   .Text("kind", Egg::Name(kind))
                                   .Int("lane", lane)
                                   .Num("x", p.x)
                                   .Num("y", p.y)
                                   .Num("health", HealthOf(o))
                                   .Text("state", state)
                                   .Close());
    };
    for (const Defender* d : scene.FindObjectsOfType<Defender>(true))
        add(d->gameObject(), d->myDefenderType, d->myLane, DragonState(*d));
    for (const MeatPlant* m : scene.FindObjectsOfType<MeatPlant>(true)) {
        const char* state = m->isDead ? "dead" : (m->hasMeat ? "ripe" : "growing");
        add(m->gameObject(), MeatPlant::myDefenderType, FieldGeometry::Lane(m->transform().Position().y), state);
    }
    std::sort(items.begin(), items.end());
    std::vector<std::string> out;
    for (auto& item : items) out.push_back(std::move(item.second));
    return List(out);
}

// Meat lying on the field, and meat on its way to the counter (picked).
std::string MeatDrops(const engine::Scene& scene) {
    std::vector<std::string> out;
    for (const MeatDrop* drop : scene.FindObjectsOfType<MeatDrop>(true)) {
        if (drop->IsFree() || !drop->gameObject().ActiveInHierarchy()) continue;
        engine::Vec3 p = drop->GetWorldPos();
        out.push_back(JsonObject().Num("x", p.x).Num("y", p.y).Bool("picked", drop->picked).Close());
    }
    return List(out);
}

// Eggs between the button press and the hatching: in the mascot's paws, then laid on their square.
std::string Eggs(const engine::Scene& scene, const MascotBehavior* mascot) {
    std::vector<std::string> out;
    if (mascot != nullptr && mascot->CarriedKind() >= 0) {
        out.push_back(JsonObject()
                          .Text("kind", Egg::Name(mascot->CarriedKind()))
                          .Num("x", MascotBehavior::eggPos.x)
                          .Num("y", MascotBehavior::eggPos.y)
                          .Text("stage", "carried")
                          .Close());
    }
    for (const EggBehavior* egg : scene.FindObjectsOfType<EggBehavior>(true)) {
        if (egg->Hatched()) continue;
        engine::Vec3 at = egg->LaidAt();
        out.push_back(JsonObject()
                          .Text("kind", Egg::Name(egg->Kind()))
                          .Num("x", at.x)
                          .Num("y", at.y)
                          .Text("stage", "laid")
                          .Close());
    }
    return List(out);
}

std::string Mascot(const MascotBehavior* mascot) {
    if (mascot == nullptr) return "null";
    engine::Vec3 p = mascot->transform().Position();
    int carried = mascot->CarriedKind();
    return JsonObject()
        .Text("phase", MascotBehavior::PhaseName(mascot->phase))
        .Num("x", p.x)
        .Num("y", p.y)
        .Text("carrying", carried >= 0 ? Egg::Name(carried) : "none")
        .Close();
}

// The alarm arrows on the field: the lane's, and those that run in and bring their enemy.
std::string Alarms(const EnemySpawner* spawner) {
    std::vector<std::string> out;
    if (spawner == nullptr) return List(out);
    for (const auto& handle : spawner->Arrows()) {
        const engine::GameObject* arrow = handle.Get();
        if (arrow == nullptr || arrow->IsDestroyed()) continue;
        engine::Vec3 p = arrow->transform().Position();
        JsonObject item;
        item.Int("lane", FieldGeometry::Lane(p.y)).Num("x", p.x);
        const EnemySpawnByArrow* byArrow = arrow->GetComponent<EnemySpawnByArrow>();
        if (byArrow != nullptr && byArrow->myLane >= 1) item.Text("brings", byArrow->myPrefab);
        out.push_back(item.Close());
    }
    return List(out);
}

// The egg buttons in bar order.
std::string Buttons() {
    std::vector<std::string> out;
    for (const auto& handle : UIManager::DefenderButtonList) {
        const DefenderButton* b = handle.Get();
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
    return List(out);
}

std::string Settings() {
    return JsonObject()
        .Int("levelDone", GameSettings::LevelDone())
        .Int("tutorialDone", GameSettings::TutorialDone())
        .Int("crystalConfig", GameSettings::CrystalConfig())
        .Int("notebookIndex", GameSettings::NotebookIndex())
        .Num("musicVolume", GameSettings::MusicVolume())
        .Num("voiceVolume", GameSettings::VoiceVolume())
        .Num("sfxVolume", GameSettings::SfxVolume())
        .Bool("showEnemyLife", GameSettings::ShowEnemyLife())
        .Int("gameLanguage", GameSettings::GameLanguage())
        .Close();
}

// The scene's notebook: the highest slot unlocked, whether the book is open, the entry whose page is
// shown (-1 none), and whether its button blinks with news.
std::string NotebookState() {
    const Notebook* notebook = Notebook::instance.Get();
    return JsonObject()
        .Int("unlocked", notebook != nullptr ? notebook->maxButtonIndex : GameSettings::NotebookIndex())
        .Bool("open", notebook != nullptr && notebook->isOpen)
        .Int("page", notebook != nullptr ? notebook->lastSelected : -1)
        .Bool("newInfo", Notebook::newInfo)
        .Close();
}
}  // namespace

std::string StateReport::Json() {
    using engine::Time;
    JsonObject o;
    GameStatus* status = GameStatus::instance.Get();
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    engine::Scene* scene = engine::Scene::Current();
    o.Int("day", status != nullptr ? status->thisLevel : (scene != nullptr ? scene->BuildIndex() : -1))
        .Int("frame", Time::FrameCount())
        .Num("time", Time::RealTime())
        .Num("gameTime", Time::GameTime())
        .Num("timeScale", Time::TimeScale())
        .Bool("paused", GameStatus::paused)
        .Bool("gameOver", GameStatus::gameOver)
        .Num("timeLeft", status != nullptr ? status->timeLeft : 0.0f)
        .Num("timeTotal", status != nullptr ? status->timeTotal : 0.0f)
        .Int("waveIndex", spawner != nullptr ? spawner->waveIndex : 0)
        .Bool("endOfWaves", spawner != nullptr && spawner->endOfWaves)
        .Int("enemiesAlive", spawner != nullptr ? spawner->enemiesAlive : 0);
    if (spawner != nullptr) {
        o.Add("enemies", ByLane(spawner->enemiesOnLane, [](const Enemy& e) {
                  engine::Vec3 p = e.gameObject().transform().Position();
                  return JsonObject()
                      .Text("name", e.gameObject().Name())
                      .Text("template", e.templateId)
                      .Num("x", p.x)
                      .Num("y", p.y)
                      .Num("health", HealthOf(e.gameObject()))
                      .Int("id", CombatantIds::Of(e.gameObject()))
                      .Close();
              }));
    } else {
        o.Add("enemies", "{}");
    }
    GridController* grid = GridController::instance.Get();
    if (grid != nullptr) {
        o.Add("defenders", ByLane(grid->DefenderLane, [](const Defender& d) {
                  engine::Vec3 p = d.gameObject().transform().Position();
                  return JsonObject()
                      .Int("kind", d.myDefenderType)
                      .Num("x", p.x)
                      .Num("y", p.y)
                      .Num("health", HealthOf(d.gameObject()))
                      .Int("id", CombatantIds::Of(d.gameObject()))
                      .Close();
              }));
    } else {
        o.Add("defenders", "{}");
    }
    std::string reservations;
    for (const engine::Vec3& square : GridController::occupiedGridSpace) {
        reservations += (reservations.empty() ? "" : ",") + JsonObject().Num("x", square.x).Num("y", square.y).Close();
    }
    o.Add("reservations", "[" + reservations + "]");
    PointManager* meat = PointManager::instance.Get();
    o.Int("meat", meat != nullptr ? meat->currentPoints : 0);
    o.Add("notebook", NotebookState());
    if (scene != nullptr) {
        MascotBehavior* mascot = MascotBehavior::instance.Get();
        o.Add("allEnemies", AllEnemies(*scene))
            .Add("allDefenders", AllDefenders(*scene))
            .Add("meatDrops", MeatDrops(*scene))
            .Add("eggs", Eggs(*scene, mascot))
            .Add("mascot", Mascot(mascot))
            .Add("alarms", Alarms(spawner))
            .Add("buttons", Buttons());
    }
    o.Add("settings", Settings());
    return o.Close();
}

bool StateReport::Write(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        std::fprintf(stderr, "kivalor: can't write the state file '%s'\n", path.c_str());
        return false;
    }
    std::string json = Json() + "\n";
    bool ok = std::fputs(json.c_str(), file) >= 0;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "kivalor: the state file '%s' could not be written whole\n", path.c_str());
    return ok;
}

}  // namespace kivalor
