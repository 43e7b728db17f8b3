// What the scene keeps so a frame need not look it up: each object's active-in-hierarchy flag (it
// must always read as the switches up the parent chain do) and the lists of components whose kind
// has its own every-frame or after-frame hook (every such component is called, in creation order).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ComponentHooks.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Works the answer out the slow way, to hold the stored flag against: walks from the object itself
// to its root and stops at the first switch that is off. An object that is on under a parent that
// is off reads false.
bool ActiveUpTheChain(const GameObject& o) {
    for (const Transform* t = &o.transform(); t != nullptr; t = t->Parent()) {
        if (!t->gameObject().ActiveSelf()) return false;
    }
    return true;
}

// When its object is destroyed it takes another object under it, so that one loses its new parent
// at once and lives on at the top.
class Adopter : public Copyable<Adopter> {
public:
    Handle<GameObject> ward;
    void OnDestroy() override {
        GameObject* w = ward.Get();
        // Leaves alone a ward that is gone or marked destroyed, and one this object hangs under:
        // taking an ancestor as a child would close the parent chain into a ring.
        if (w != nullptr && !w->IsDestroyed() && !transform().IsChildOf(w->transform()))
            w->transform().SetParent(&transform(), false);
    }
};

TEST(ActiveInHierarchyTest, ReadsAsTheParentChain_OverRandomSwitchesMovesCopiesAndDestroys) {
    Engine engine{Engine::Bare{}};
    // A fixed seed, so a failure's operation number can be reached again by a rerun.
    std::mt19937 rng(20240101);
    // Gives an index from 0 to n - 1. n must not be 0, as n - 1 would wrap round; hence the tests
    // for an empty list before the calls.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    auto chance = [&](int percent) { return static_cast<int>(pick(100)) < percent; };
    engine.LoadSceneNow(1, "hierarchy", [&](Scene& s) {
        std::vector<GameObject*> made;
        for (int i = 0; i < 40; ++i) {
            GameObject* parent = made.empty() || chance(20) ? nullptr : made[pick(made.size())];
            GameObject& o = s.CreateObject("o" + std::to_string(i), parent);
            if (chance(25)) o.SetActive(false);
            made.push_back(&o);
        }
    });
    Scene& scene = *engine.ActiveScene();
    for (GameObject* o : scene.AllObjects()) {
        if (chance(30)) o->AddComponent<Adopter>().ward = scene.AllObjects()[pick(scene.ObjectCount())];
    }
    for (int op = 0; op < 3000; ++op) {
        std::vector<GameObject*> live = scene.AllObjects();
        if (live.size() < 8) {  // a destroyed root took most of the scene with it
            GameObject* parent = live.empty() ? nullptr : live[pick(live.size())];
            // The new object's ward is its own parent, so Adopter refuses it unless the object has
            // been moved out from under it by then.
            scene.CreateObject("n" + std::to_string(op), parent).AddComponent<Adopter>().ward = parent;
            live = scene.AllObjects();
        }
        GameObject& o = *live[pick(live.size())];
        GameObject* other = chance(15) ? nullptr : live[pick(live.size())];
        switch (pick(5)) {
            case 0:
            case 1:
                o.SetActive(!o.ActiveSelf());
                break;
            case 2:
                // other may be o itself or something below it; the flags must agree with the chain
                // after such a call too.
                o.transform().SetParent(other != nullptr ? &other->transform() : nullptr, chance(50));
                break;
            case 3:
                // The limit is read before the copy, and a copy brings the whole tree under o, so
                // the count can pass 80 once; copying then rests until destroys bring it down.
                if (live.size() < 80) scene.Instantiate(o, other);
                break;
            default:
                scene.Destroy(o);
                // Destruction waits for the end of a frame, so one is run here to have the Adopter
                // hooks fire before the check below.
                engine.Step();
                break;
        }
        // Checks the whole scene, not just o, because one switch or move can change the flag of
        // everything below it.
        for (GameObject* each : scene.AllObjects()) {
            ASSERT_EQ(each->ActiveInHierarchy(), ActiveUpTheChain(*each)) << each->Name() << " after operation " << op;
        }
    }
}

std::vector<std::string> gCalls;

class UpdateOnly : public Component {
public:
    void OnUpdate() override { gCalls.push_back(Name() + " update"); }
};
class InheritsUpdate : public UpdateOnly {};
class LateOnly : public Component {
public:
    void OnLateUpdate() override { gCalls.push_back(Name() + " late"); }
};
class PrivateLate : public Component {
    void OnLateUpdate() override { gCalls.push_back(Name() + " late"); }
};
class CopyableBoth : public Copyable<CopyableBoth> {
public:
    void OnUpdate() override { gCalls.push_back(Name() + " update"); }
    void OnLateUpdate() override { gCalls.push_back(Name() + " late"); }
};
class Quiet : public Component {
public:
    void OnCreate() override {}
};

// OnCreate is not a per-frame hook, so Quiet gets no bits; an inherited or a private override
// counts like a public one.
static_assert(ComponentHooks::Of<Quiet>() == 0);
static_assert(ComponentHooks::Of<UpdateOnly>() == ComponentHooks::kUpdate);
static_assert(ComponentHooks::Of<InheritsUpdate>() == ComponentHooks::kUpdate);
static_assert(ComponentHooks::Of<PrivateLate>() == ComponentHooks::kLateUpdate);

TEST(FrameHookListsTest, EveryKindWithItsOwnHookIsCalled_InCreationOrder_CopiesAndLateComersToo) {
    Engine engine{Engine::Bare{}};
    GameObject* both = nullptr;
    engine.LoadSceneNow(1, "hooks", [&](Scene& s) {
        s.CreateObject("a").AddComponent<LateOnly>();
        s.CreateObject("b").AddComponent<Quiet>();
        s.CreateObject("c").AddComponent<InheritsUpdate>();
        both = &s.CreateObject("d");
        both->AddComponent<CopyableBoth>();
        s.CreateObject("e").AddComponent<PrivateLate>();
        s.CreateObject("f").AddComponent<UpdateOnly>();
    });
    engine.ActiveScene()->Instantiate(*both).SetName("d copy");
    engine.ActiveScene()->CreateObject("g").AddComponent<LateOnly>();
    engine.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c update", "d update", "f update", "d copy update", "a late", "d late",
                                                "e late", "d copy late", "g late"}));
    // Gone from the lists with their objects; the rest keep their order.
    engine.ActiveScene()->Destroy(*both);
    // d still gets its calls in this frame, as it goes at the end; the log is cleared afterwards
    // so that the next frame shows the lists without it.
    engine.Step();
    gCalls.clear();
    engine.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c update", "f update", "d copy update", "a late", "e late",
                                                "d copy late", "g late"}));
}

}  // namespace
