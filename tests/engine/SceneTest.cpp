// The frame: the order of the hooks, creation inside builds, destruction at the end of the frame,
// activation, and handles across scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

// Writes every hook it hears into gCalls, prefixed by its tag.
class Recorder : public Component {
public:
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Reads the tag at the moment of the call, so a changed tag shows in the entries from then on.
    void Note(const char* what) { gCalls.push_back(tag + ":" + what); }
    std::string tag;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    Engine engine{Engine::Bare{}};
};

TEST_F(SceneTest, Build_CreatesInBuilderOrderBeforeAnyFirstFrame) {
    engine.LoadSceneNow(1, "t", [](Scene& s) {
        auto& a = s.CreateObject("a");
        auto& rec = a.AddComponent<Recorder>("a");
        rec.tag = "A";  // values set in the build are in place before creation
        s.CreateObject("b").AddComponent<Recorder>("B");
    });
    // The builder's first tag "a" appears nowhere: creation hooks hold off until the builder has
    // returned. They then go object by object, create and enable together, whereas the frame hooks
    // below go phase by phase across both objects.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:create", "A:enable", "B:create", "B:enable"}));
    gCalls.clear();
    engine.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:first", "B:first", "A:update", "B:update", "A:late", "B:late"}));
}

// A component that makes another one during its update.
class Spawner : public Component {
public:
    // Makes its object once; without done, each update would add another.
    void OnUpdate() override {
        if (done) return;
        done = true;
        gameObject().GetScene().CreateObject("late").AddComponent<Recorder>("N");
    }
    bool done = false;
};

TEST_F(SceneTest, MidFrameCreation_GetsFirstFrameBeforeItsAfterFrameCall) {
    engine.LoadSceneNow(1, "t", [](Scene& s) { s.CreateObject("s").AddComponent<Spawner>(); });
    engine.Step();
    // N comes into being while the update pass is running and misses that pass, but it still gets
    // its first-frame call and then its after-frame call in the same frame. "N:first" does not
    // come back in the next one.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"N:create", "N:enable", "N:first", "N:late"}));
    gCalls.clear();
    engine.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"N:update", "N:late"}));
}

TEST_F(SceneTest, InactiveObject_IsCreatedOnFirstActivation) {
    GameObject* obj = nullptr;
    engine.LoadSceneNow(1, "t", [&](Scene& s) {
        obj = &s.CreateObject("off");
        obj->SetActive(false);
        obj->AddComponent<Recorder>("X");
    });
    // Two whole frames pass without a call: a component on an object that is off is not even
    // created.
    engine.Run(2);
    EXPECT_TRUE(gCalls.empty());
    obj->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"X:create", "X:enable"}));
    obj->SetActive(false);
    // Off and on again before a frame has run: create is not repeated, and the first-frame call is
    // still owed, so it comes once in the next Step.
    obj->SetActive(true);
    engine.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"X:create", "X:enable", "X:disable", "X:enable", "X:first",
                                                "X:update", "X:late"}));
}

TEST_F(SceneTest, ParentDeactivation_DisablesChildrenAndKeepsTheirOwnSwitch) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    engine.LoadSceneNow(1, "t", [&](Scene& s) {
        parent = &s.CreateObject("p");
        child = &s.CreateObject("c", parent);
        child->AddComponent<Recorder>("C");
    });
    gCalls.clear();
    // The child's hierarchy flag turns but its own switch stays on, so with the parent back on it
    // would read as active again.
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"C:disable"}));
}

// Destroys a neighbour (and itself) while the update loop runs.
class Destroyer : public Component {
public:
    // Both calls only ask for destruction; the update pass goes on, and this component can name
    // its own object without being pulled down in the middle of its method. The handle is tested
    // first as it may be empty.
    void OnUpdate() override {
        if (victim) GameObject::Destroy(*victim);
        GameObject::Destroy(gameObject());
    }
    Handle<GameObject> victim;
};

TEST_F(SceneTest, DestroyDuringUpdate_TakesEffectAtTheEndOfTheFrame) {
    Handle<GameObject> victim;
    Handle<Recorder> victimRecorder;
    engine.LoadSceneNow(1, "t", [&](Scene& s) {
        auto& d = s.CreateObject("d").AddComponent<Destroyer>();
        auto& v = s.CreateObject("v");
        victimRecorder = &v.AddComponent<Recorder>("V");
        s.CreateObject("child", &v).AddComponent<Recorder>("VC");
        d.victim = &v;
        victim = &v;
    });
    gCalls.clear();
    // d was created first and so updates before V; that "V:update" is still logged shows the
    // destruction is put off. At the end the whole tree is disabled before the first destroy call.
    engine.Step();
    // The victim still updates this frame (it is destroyed at the end), then both hear they go.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"V:first", "VC:first", "V:update", "VC:update", "V:late", "VC:late",
                                                "V:disable", "VC:disable", "V:destroy", "VC:destroy"}));
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimRecorder);
    // Zero objects: the child went with its parent, and d destroyed itself.
    EXPECT_EQ(engine.ActiveScene()->ObjectCount(), 0u);
}

TEST_F(SceneTest, DelayedDestroy_WaitsForGameTime) {
    Handle<GameObject> obj;
    engine.LoadSceneNow(1, "t", [&](Scene& s) { obj = &s.CreateObject("o"); });
    GameObject::Destroy(*obj, 0.5f);
    // At 60 frames a second 29 frames are 0.483 s, just short of the 0.5 s asked for.
    engine.Run(29);
    EXPECT_TRUE(obj);
    Time::SetTimeScale(0);
    engine.Run(100);
    EXPECT_TRUE(obj) << "a delayed destroy stands still while the game is paused";
    Time::SetTimeScale(1);
    // Two more frames bring game time to 31/60 s, about 0.517, past the mark; the 100 paused
    // frames add nothing.
    engine.Run(2);
    EXPECT_FALSE(obj);
}

TEST_F(SceneTest, SceneLoad_HandlesReadNoneAndTimeScaleResets) {
    // The registry is not part of this test's engine object, so it is emptied before and after.
    SceneManager::ClearRegistry();
    Handle<GameObject> old;
    SceneManager::Register(0, "first", [&](Scene& s) { old = &s.CreateObject("o"); });
    SceneManager::Register(1, "second", [](Scene& s) { s.CreateObject("n"); });
    ASSERT_TRUE(engine.LoadSceneNow(0));
    // A value the new scene must not take over: the load puts the scale back to 1. The load itself
    // goes through although game time stands still.
    Time::SetTimeScale(0);
    EXPECT_TRUE(SceneManager::LoadScene(1));
    EXPECT_TRUE(old) << "the load waits for the end of the frame";
    engine.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "second");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    SceneManager::RegisterDeveloperScene(99, "bench", [](Scene&) {});
    EXPECT_EQ(SceneManager::SceneCount(), 2) << "developer scenes stay out of the build's count";
    EXPECT_FALSE(SceneManager::LoadScene(7)) << "an index outside the build is refused";
    SceneManager::ClearRegistry();
}

TEST_F(SceneTest, Find_IsDeterministicAndSkipsInactive) {
    engine.LoadSceneNow(1, "t", [](Scene& s) {
        s.CreateObject("x").SetTag("Enemy");
        auto& hidden = s.CreateObject("x");
        hidden.SetTag("Enemy");
        hidden.SetActive(false);
        s.CreateObject("y").SetTag("Enemy: Wind");
    });
    Scene& s = *engine.ActiveScene();
    // Three objects carry a tag starting with "Enemy" but one is found: the second x is off, and
    // the match is on the whole tag, so "Enemy: Wind" doesn't count. TagContains does look inside.
    EXPECT_EQ(s.FindObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(s.Find("y")->Tag(), "Enemy: Wind");
    EXPECT_TRUE(s.Find("y")->TagContains("Wind"));
    EXPECT_EQ(s.Find("nobody"), nullptr);
}

// A component with a setting, copied with its object.
class Setting : public Copyable<Setting> {
public:
    int value = 0;
};

TEST_F(SceneTest, InstantiateLiveObject_CopiesStateAndChildren) {
    GameObject* original = nullptr;
    engine.LoadSceneNow(1, "t", [&](Scene& s) {
        original = &s.CreateObject("marker");
        original->transform().SetPosition({2, 3, -1});
        original->AddComponent<Setting>().value = 7;
        s.CreateObject("part", original).transform().SetLocalPosition({0.5f, 0, 0});
    });
    // The position given is for the root of the copy; parts keep their local place. The part sits
    // 0.5 to the right of the root, so it lands at 5 + 0.5 = 5.5.
    GameObject& copy = engine.ActiveScene()->Instantiate(*original, Vec3{5, 1, -1});
    ASSERT_NE(copy.GetComponent<Setting>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Setting>()->value, 7);
    ASSERT_EQ(copy.transform().ChildCount(), 1);
    EXPECT_EQ(copy.transform().GetChild(0)->Position(), (Vec3{5.5f, 1, -1}));
    EXPECT_NE(copy.InstanceId(), original->InstanceId());
}

TEST_F(SceneTest, InstantiateUnderItsOwnPart_CopiesTheTreeOnce) {
    GameObject* original = nullptr;
    GameObject* part = nullptr;
    engine.LoadSceneNow(1, "t", [&](Scene& s) {
        original = &s.CreateObject("marker");
        part = &s.CreateObject("part", original);
        part->transform().SetLocalPosition({0.5f, 0, 0});
    });
    // Each copy is of the tree as it stood: the second one has the first one inside it.
    for (GameObject* under : {part, original}) {
        // Counted anew in each round, as the first copy is part of the tree the second one copies:
        // 2 objects become 4, then 4 become 8. A copy that walked into itself while growing would
        // give more.
        std::size_t before = engine.ActiveScene()->ObjectCount();
        GameObject& copy = engine.ActiveScene()->Instantiate(*original, under);
        EXPECT_EQ(copy.transform().Parent(), &under->transform());
        EXPECT_EQ(engine.ActiveScene()->ObjectCount(), 2 * before) << "under " << under->Name();
        EXPECT_EQ(copy.transform().GetChild(0)->LocalPosition(), (Vec3{0.5f, 0, 0}));
    }
}

TEST_F(SceneTest, Prefab_BuildsBeforeCreationHooks) {
    Prefab prefab{"soldier", [](GameObject& root) {
                      root.SetTag("Enemy");
                      root.AddComponent<Recorder>("P");
                  }};
    engine.LoadSceneNow(1, "t", [](Scene&) {});
    GameObject& made = engine.ActiveScene()->Instantiate(prefab, Vec3{11.3f, 2, 0});
    // The hooks have run by the time Instantiate returns, after the prefab's function has added
    // the component and without waiting for a frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"P:create", "P:enable"}));
    EXPECT_EQ(made.Name(), "soldier");
    EXPECT_EQ(made.transform().Position(), (Vec3{11.3f, 2, 0}));
}

TEST(TransformTest, MirroredParentMirrorsChildren) {
    Engine engine{Engine::Bare{}};
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    engine.LoadSceneNow(1, "t", [&](Scene& s) {
        parent = &s.CreateObject("p");
        child = &s.CreateObject("c", parent);
    });
    parent->transform().SetPosition({1, 1, 0});
    parent->transform().SetLocalScale({-1, 1, 1});
    child->transform().SetLocalPosition({0.5f, 0, -1});
    // The parent's x scale of -1 flips the child's offset: 1 + (-1 × 0.5) = 0.5. Y and z are not
    // flipped.
    EXPECT_TRUE(Vec3::Approximately(child->transform().Position(), {0.5f, 1, -1}));
    // true keeps the world place when the parent goes, so the mirroring moves into the child's own
    // scale, x = -1.
    child->transform().SetParent(nullptr, true);
    EXPECT_TRUE(Vec3::Approximately(child->transform().Position(), {0.5f, 1, -1}));
    EXPECT_EQ(child->transform().LocalScale().x, -1.0f);
}

}  // namespace
