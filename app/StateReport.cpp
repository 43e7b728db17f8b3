/*
 * Collects the game's live state into one JSON object and writes it to a file. Json reads the
 * current scene, the static game flags and the single instances of the spawner, grid, notebook and
 * others, and small helpers build the nested parts. An instance can be absent, depending on the
 * scene, so each is checked before use and replaced by a default, an empty object or a left-out
 * key. Write must therefore be called while the scene to be reported still exists.
 */
#include "app/StateReport.h"

#include <cstdio>

#include "app/CrystalState.h"
#include "app/FieldState.h"
#include "app/JsonObject.h"
#include "app/WizardState.h"
#include "app/BossState.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "battle/LevelLoader.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "enemies/Enemy_Archer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/GridController.h"
#include "field/PointManager.h"
#include "progression/GameSettings.h"
#include "progression/NewDefenderEvent.h"
#include "progression/Notebook.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
// {"1": [...], ..., "5": [...]}: lanes 1 to 5, each a list made by `item`.
template <class List, class Item>
std::string ByLane(const List& lanes, Item item) {
    JsonObject out;
    // The lane number is also the index, so `lanes` needs at least six entries; entry 0 is not
    // reported. A lane with nobody in it still gets its key, with an empty list.
    for (int lane = 1; lane <= 5; ++lane) {
        std::string list;
        for (const auto& handle : lanes[static_cast<std::size_t>(lane)]) {
            // Skipped before the comma is added, so an empty handle between two enemies A and B
            // still gives [A,B].
            if (!handle) continue;
            list += (list.empty() ? "" : ",") + item(*handle);
        }
        out.Add(std::to_string(lane).c_str(), "[" + list + "]");
    }
    return out.Close();
}

// The scripted stage's switches and tools as the player sees them.
std::string TutorialState() {
    const Tutorial* t = Tutorial::instance.Get();
    JsonObject o;
    // These three are static and can be read without a Tutorial; with no instance they are the
    // whole object.
    o.Bool("isOn", Tutorial::isOn)
        .Bool("stopSpawnTimer", Tutorial::stopSpawnTimer)
        .Bool("waitForCrystal", Tutorial::waitForCrystal);
    if (t == nullptr) return o.Close();
    // The squares may be missing or hidden, and both are reported as false.
    const engine::GameObject* squares = t->tutoGrid.Get();
    return o.Bool("stageRunning", t->StageRunning())
        .Bool("repeatWindow", t->RepeatWindowOpen())
        .Bool("handShown", t->HandShown())
        .Num("handX", t->HandPosition().x)
        .Num("handY", t->HandPosition().y)
        .Bool("lessonSquares", squares != nullptr && squares->ActiveInHierarchy())
        .Close();
}

// The new-defender scene's director, in its scene only.
std::string CutSceneState(const NewDefenderEvent& d) {
    // The variant is worked out afresh from newDefenderNextScene, the same value reported next to
    // it, and not taken from the director.
    return JsonObject()
        .Text("variant",
              std::string(NewDefenderEvent::VariantName(NewDefenderEvent::ChooseVariant(LevelLoader::newDefenderNextScene))))
        .Int("newDefenderNextScene", LevelLoader::newDefenderNextScene)
        .Bool("repeatWindow", d.RepeatWindowOpen())
        .Bool("playing", d.Playing())
        .Num("brightness", d.brightness)
        .Int("newNotebookInfo", d.newNotebookInfo)
        .Close();
}

// Uses only static getters, so this part is the same with or without a scene.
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
        .Bool("reducedMotion", GameSettings::ReducedMotion())
        .Int("gameLanguage", GameSettings::GameLanguage())
        .Close();
}

// The scene's notebook: the highest slot unlocked, whether the book is open, the entry whose page is
// shown (-1 none), and whether its button blinks with news.
std::string NotebookState() {
    // In a scene without a notebook the unlocked slot comes from the settings, the book counts as
    // closed and the page is -1.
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
    // The day comes from GameStatus if there is one, otherwise from the scene's build index, and
    // is -1 with neither. A day of 0 or more therefore doesn't prove that a battle is running.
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
    // Readers can tell the two cases apart: a spawner with no enemies gives five empty lanes, no
    // spawner gives {}.
    if (spawner != nullptr) {
        o.Add("enemies", ByLane(spawner->enemiesOnLane, [](const Enemy& e) {
                  engine::Vec3 p = e.gameObject().transform().Position();
                  JsonObject entry;
                  entry.Text("name", e.gameObject().Name())
                      .Text("template", e.templateId)
                      .Num("x", p.x)
                      .Num("y", p.y)
                      .Num("health", FieldState::HealthOf(e.gameObject()))
                      .Int("id", CombatantIds::Of(e.gameObject()));
                  // Only archers get the keys "aiming" and "target"; other enemies' entries lack
                  // them.
                  if (const auto* archer = dynamic_cast<const Enemy_Archer*>(&e)) {
                      // The target is read only while the archer aims, so one left from an earlier
                      // shot is not reported. An id of 0 means no target.
                      const Defender* target = archer->isAiming ? archer->target.Get() : nullptr;
                      entry.Bool("aiming", archer->isAiming)
                          .Int("target", target != nullptr ? CombatantIds::Of(target->gameObject()) : 0);
                  }
                  return entry.Close();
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
                      .Num("health", FieldState::HealthOf(d.gameObject()))
                      .Int("id", CombatantIds::Of(d.gameObject()))
                      .Close();
              }));
    } else {
        o.Add("defenders", "{}");
    }
    // The reserved squares are static, so they are listed even when there is no grid, in one flat
    // list and not by lane.
    std::string reservations;
    for (const engine::Vec3& square : GridController::occupiedGridSpace) {
        reservations += (reservations.empty() ? "" : ",") + JsonObject().Num("x", square.x).Num("y", square.y).Close();
    }
    o.Add("reservations", "[" + reservations + "]");
    PointManager* meat = PointManager::instance.Get();
    // 0 can mean no meat or no PointManager.
    o.Int("meat", meat != nullptr ? meat->currentPoints : 0);
    // Add pastes its value in unquoted, so each helper called from here on has to return complete
    // JSON.
    o.Add("notebook", NotebookState());
    o.Add("crystals", CrystalState::Json());
    o.Add("wizards", WizardState::Json());
    o.Add("boss", BossState::Json());
    // Puts its keys straight into the report and not under one of their own; without a scene they
    // are absent.
    if (scene != nullptr) FieldState::AddTo(o, *scene);
    o.Add("tutorial", TutorialState());
    // The key exists only while the director does, so readers must test for it.
    if (const NewDefenderEvent* cut = NewDefenderEvent::instance.Get()) o.Add("cutscene", CutSceneState(*cut));
    o.Add("settings", Settings());
    return o.Close();
}

bool StateReport::Write(const std::string& path) {
    // Opening with "w" empties an existing file before the report is built.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        std::fprintf(stderr, "kivalor: can't write the state file '%s'\n", path.c_str());
        return false;
    }
    std::string json = Json() + "\n";
    bool ok = std::fputs(json.c_str(), file) >= 0;
    // Buffered text may reach the disk only on closing, so a full disk can show up first here.
    // fclose stands left of && so that the file is closed even when fputs has failed.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "kivalor: the state file '%s' could not be written whole\n", path.c_str());
    return ok;
}

}  // namespace kivalor
