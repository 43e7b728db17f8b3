// The names the game's code uses in its rigs: every rig the code plays is loaded and has each state,
// parameter (of the kind the code sets) and event the code refers to, so a renamed clip or parameter
// fails here instead of leaving an animation that never starts. And the checker itself, on a tiny rig.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/Templates.h"
#include "content/BossTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/GameData.h"
#include "content/RigContracts.h"
#include "content/Scenes.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorLoader.h"
#include "engine/Animators.h"
#include "engine/AudioClips.h"
#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/RigContract.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"

namespace kivalor {
namespace {

void LoadGameData() {
    engine::Log::SetQuiet(true);
    GameData::LoadAll();
    engine::Log::SetQuiet(false);
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(RigContracts, EveryRigTheCodePlaysHasTheNamesTheCodeUses) {
    LoadGameData();
    const std::vector<engine::RigContract> contracts = RigContracts::All();
    ASSERT_FALSE(contracts.empty());
    for (const engine::RigContract& contract : contracts) {
        SCOPED_TRACE("rig '" + contract.rig + "'");
        std::shared_ptr<const engine::AnimatorController> rig =
            engine::Animators::Has(contract.rig) ? engine::Animators::Get(contract.rig) : nullptr;
        ASSERT_NE(rig, nullptr) << "no rig with this id is loaded from " << engine::DataFiles::Path("rigs");
        for (const std::string& problem : contract.Check(*rig)) ADD_FAILURE() << problem;
    }
    // The data check reports the same, with the rig's file.
    for (const std::string& problem : RigContracts::CheckLoaded()) ADD_FAILURE() << problem;
}

TEST(RigContracts, EveryRigFileIsPlayedByTheCode) {
    // A rig file no contract names is one the code doesn't play, or one whose needs nobody wrote down.
    LoadGameData();
    std::vector<std::string> contracted;
    for (const engine::RigContract& contract : RigContracts::All()) {
        EXPECT_FALSE(Has(contracted, contract.rig)) << "two contracts for rig '" << contract.rig << "'";
        contracted.push_back(contract.rig);
    }
    const std::string folder = engine::DataFiles::Path("rigs") + "/";
    int files = 0;
    for (const std::string& id : engine::Animators::Ids()) {
        if (engine::Animators::Source(id).rfind(folder, 0) != 0) continue;  // a test's own rig
        ++files;
        EXPECT_TRUE(Has(contracted, id)) << engine::Animators::Source(id) << ": rig '" << id << "' has no contract";
    }
    EXPECT_GT(files, 0) << "no rig was loaded from " << folder;
}

// "Battle/Herald/Arm": where an animator sits, for messages.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.transform().Parent(); t != nullptr; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

// Every animator of a scene plays a rig that is loaded and has a contract; the rigs it finds are
// added to `played`.
void CheckAnimators(const engine::Scene& scene, const std::string& where, const std::vector<std::string>& contracted,
                    std::vector<std::string>& played) {
    for (const engine::Animator* animator : scene.FindObjectsOfType<engine::Animator>(true)) {
        const engine::AnimatorController* rig = animator->Controller();
        if (rig == nullptr) {
            ADD_FAILURE() << where << ": the animator of '" << PathOf(animator->gameObject())
                          << "' plays no loaded rig";
            continue;
        }
        if (!Has(played, rig->Id())) played.push_back(rig->Id());
        EXPECT_TRUE(Has(contracted, rig->Id())) << where << ": '" << PathOf(animator->gameObject()) << "' plays rig '"
                                                << rig->Id() << "', which has no contract";
        // The parts its clips move are the object's names too: a part renamed on either side would
        // stand still (the animator skips the curve).
        for (const auto& clip : rig->Clips()) {
            for (const engine::AnimationClip::Curve& curve : clip->Curves()) {
                if (curve.path.empty() || animator->transform().Find(curve.path) != nullptr) continue;
                ADD_FAILURE() << where << ": '" << PathOf(animator->gameObject()) << "' plays rig '" << rig->Id()
                              << "', whose clip '" << clip->Name() << "' moves a part '" << curve.path
                              << "' it doesn't have";
            }
        }
    }
}

TEST(RigContracts, EveryAnimatorOfTheGamesScenesAndTemplatesPlaysAContractedRig) {
    // A rig attached under a misspelt id, a new rig nobody wrote a contract for, a contract left
    // behind for a rig nothing plays any more, or a part a rig moves that its object lacks, shows here.
    LoadGameData();
    engine::Log::SetQuiet(true);
    for (const std::string& name : SoundBoard::ClipNames())
        engine::AudioClips::Add(engine::AudioClip::Silent(name, 0.05));
    engine::Prefs::SetStorage(nullptr);
    GameSettings::ResetToInitialValues();
    RegisterScenes();
    std::vector<std::string> contracted;
    for (const engine::RigContract& contract : RigContracts::All()) contracted.push_back(contract.rig);
    std::vector<std::string> played;
    engine::Engine engine;
    int scenes = 0;
    for (int index = 0; index <= kShowcaseScene; ++index) {
        if (!engine::SceneManager::IsRegistered(index)) continue;
        ASSERT_TRUE(engine.LoadSceneNow(index)) << "scene " << index;
        engine.Step();
        ++scenes;
        engine::Scene& scene = *engine.ActiveScene();
        // What a day makes as it goes: its lane arrows and the soldiers marching past behind the field.
        if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
            scene.Instantiate(spawner->laneArrowPrefab, engine::Vec3{20, 1, 0});
            scene.Instantiate(spawner->bgSoldierPrefab, engine::Vec3{20, 1, 0});
        }
        // And on a day's field, every template of the game, the paladin's shock wave and the
        // steam machine's fireball.
        if (index == kFirstDay) {
            for (const std::string& id : Templates::Ids())
                scene.Instantiate(Templates::Find(id)->prefab, engine::Vec3{20, 1, 0});
            scene.Instantiate(EnemyTemplates::PaladinShockWave(), engine::Vec3{20, 1, 0});
            scene.Instantiate(BossTemplates::Fireball(), engine::Vec3{20, 1, 0});
        }
        CheckAnimators(scene, "scene " + std::to_string(index) + " '" + scene.Name() + "'", contracted, played);
    }
    engine::Log::SetQuiet(false);
    EXPECT_GT(scenes, kLastDay);
    for (const std::string& rig : contracted) EXPECT_TRUE(Has(played, rig)) << "nothing plays rig '" << rig << "'";
}

TEST(RigContracts, ARigNoFileDefinesIsReportedByItsId) {
    LoadGameData();
    engine::RigContract ghost;
    ghost.rig = "no_such_rig";
    ghost.triggers = {"go"};
    EXPECT_EQ(
        RigContracts::CheckLoaded({ghost}),
        (std::vector<std::string>{engine::DataFiles::Path("rigs") +
                                  ": no rig with the id 'no_such_rig' is loaded, though the game's code plays it"}));
}

TEST(RigContracts, ABrokenNameIsReportedWithTheRigsFile) {
    LoadGameData();
    ASSERT_TRUE(engine::Animators::Has("mascot"));
    engine::RigContract renamed;
    renamed.rig = "mascot";
    renamed.triggers = {"drop eggs"};
    const std::string file = engine::Animators::Source("mascot");
    EXPECT_EQ(RigContracts::CheckLoaded({renamed}),
              (std::vector<std::string>{file + ": rig 'mascot': trigger 'drop eggs' is missing",
                                        file + ": rig 'mascot': a clip sends the event 'AnimationEnd', which "
                                               "nothing in the game answers",
                                        file + ": rig 'mascot': a clip sends the event 'InstantiateDefender', "
                                               "which nothing in the game answers",
                                        file + ": rig 'mascot': a clip sends the event 'ShootLavaBall', which "
                                               "nothing in the game answers"}));
}

// A small rig: a parameter of each kind, two states, and a clip that sends two events.
constexpr const char* kTinyRig = R"(
id = "tiny"
default = "idle"

[parameters]
jump = "trigger"
Run = "bool"
pace = "float"
level = "int"

[states.idle]
clip = "idle"
loop = true

[states.walk]

[[transitions]]
from = "idle"
to = "walk"
when = ["Run"]

[clips.idle]
length = 1.0

[[clips.idle.events]]
time = 0.5
function = "Step"

[[clips.idle.events]]
time = 0.9
function = "Stomp"
)";

std::shared_ptr<const engine::AnimatorController> TinyRig() {
    engine::AnimatorLoader::Result parsed = engine::AnimatorLoader::Parse(kTinyRig, "tiny.toml");
    EXPECT_TRUE(parsed.Ok()) << (parsed.Ok() ? "" : parsed.errors.front());
    return parsed.controllers.empty() ? nullptr : parsed.controllers.front();
}

TEST(RigContract, ARigThatKeepsItReportsNothing) {
    std::shared_ptr<const engine::AnimatorController> rig = TinyRig();
    ASSERT_NE(rig, nullptr);
    engine::RigContract kept;
    kept.rig = "tiny";
    kept.states = {"idle", "walk"};
    kept.triggers = {"jump"};
    kept.bools = {"Run"};
    kept.floats = {"pace"};
    kept.ints = {"level"};
    kept.events = {"Step"};
    kept.answered = {"Stomp", "Land"};  // answered, though this rig never sends Land
    EXPECT_EQ(kept.Check(*rig), std::vector<std::string>{});
}

TEST(RigContract, ReportsEachMissingOrWronglyTypedName) {
    std::shared_ptr<const engine::AnimatorController> rig = TinyRig();
    ASSERT_NE(rig, nullptr);
    struct Case {
        const char* what;
        engine::RigContract contract;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a missing state",
         {.rig = "tiny", .states = {"idle", "run"}, .events = {"Step", "Stomp"}},
         {"rig 'tiny': state 'run' is missing"}},
        {"a missing parameter of each kind",
         {.rig = "tiny",
          .triggers = {"hop"},
          .bools = {"Fly"},
          .floats = {"speed"},
          .ints = {"rank"},
          .events = {"Step", "Stomp"}},
         {"rig 'tiny': trigger 'hop' is missing", "rig 'tiny': bool 'Fly' is missing",
          "rig 'tiny': float 'speed' is missing", "rig 'tiny': int 'rank' is missing"}},
        {"each parameter set as another kind",
         {.rig = "tiny",
          .triggers = {"Run"},
          .bools = {"jump"},
          .floats = {"level"},
          .ints = {"pace"},
          .events = {"Step", "Stomp"}},
         {"rig 'tiny': 'Run' is a bool, the code sets a trigger",
          "rig 'tiny': 'jump' is a trigger, the code sets a bool",
          "rig 'tiny': 'level' is an int, the code sets a float",
          "rig 'tiny': 'pace' is a float, the code sets an int"}},
        {"a state's name is not a parameter",
         {.rig = "tiny", .triggers = {"walk"}, .events = {"Step", "Stomp"}},
         {"rig 'tiny': trigger 'walk' is missing"}},
        {"an event no clip sends, and one sent that nothing answers",
         {.rig = "tiny", .events = {"Step", "Land"}},
         {"rig 'tiny': no clip sends the event 'Land'",
          "rig 'tiny': a clip sends the event 'Stomp', which nothing in the game answers"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.contract.Check(*rig), c.problems) << c.what;
}

}  // namespace
}  // namespace kivalor
