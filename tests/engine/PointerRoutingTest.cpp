// The pointer on world colliders: which one is under it, and the press, over, leave, drag and
// release calls each frame, with interface widgets in the way and on handheld devices.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Platform.h"
#include "engine/PointerRouter.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

using namespace engine;

namespace {

// Global because the listeners are components created inside the scene and have no way back to the
// fixture. Frame empties it before each step.
std::vector<std::string> gHeard;

// Writes the pointer calls its object hears: "<object> press".
class PointerListener : public Component {
public:
    void OnPointerPress() override { Note("press"); }
    void OnPointerOver() override { Note("over"); }
    void OnPointerLeave() override { Note("leave"); }
    void OnPointerDrag() override { Note("drag"); }
    void OnPointerRelease() override { Note("release"); }
    void Note(const char* what) { gHeard.push_back(Name() + " " + what); }
};

// Stands in for the interface system: claims the pointer for a widget when asked.
class FakeInterface : public EngineSystem {
public:
    // The claim is renewed every frame from overWidget, so a test can raise or drop the widget
    // between two steps. The fixture adds this system ahead of the router, and the widget test
    // expects a claim to count in the same frame.
    void PointerEvents(Scene& /*scene*/) override { Input::SetPointerOverInterface(overWidget); }
    bool overWidget = false;
};

using Heard = std::vector<std::string>;

class PointerRoutingTest : public ::testing::Test {
protected:
    // Physics settings, platform overrides, the collider order source and the screen size are
    // static state that outlives a test, so each one is set to a known value before the scene is
    // built.
    void SetUp() override {
        gHeard.clear();
        Physics::ResetSettings();
        Platform::ResetOverrides();
        // The source in use before the test is kept for TearDown. With none set, colliders at the
        // same z are told apart by creation alone unless a test installs its own.
        savedOrderSource = Collider::PointerOrderSource();
        Collider::SetPointerOrderSource(nullptr);
        Screen::SetSize(1920, 1080);
        ui = &engine.AddSystem<FakeInterface>();
        router = &engine.AddSystem<PointerRouter>();
        // PointAt goes through Camera::Main, so the scene needs a camera tagged MainCamera before
        // any test points at something. It sits at z -10, which makes a smaller z nearer to it.
        engine.LoadSceneNow(1, "pointer", [](Scene& s) {
            GameObject& cam = s.CreateObject("camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition({0, 0, -10});
            cam.AddComponent<Camera>();
        });
    }
    void TearDown() override {
        Platform::ResetOverrides();
        Collider::SetPointerOrderSource(savedOrderSource);
        Physics::ResetSettings();
    }
    // The collider makes the object something the pointer can be over, and the listener records
    // what it hears. Leaving out the third coordinate puts the target at z 0.
    GameObject& Target(const std::string& name, Vec3 at) {
        GameObject& o = engine.ActiveScene()->CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>(Vec2{1, 1});
        o.AddComponent<PointerListener>();
        return o;
    }
    // Passing false sets an explicit answer of "not handheld" rather than dropping the override,
    // so the result does not depend on the device running the test.
    static void SetHandheld(bool handheld) {
        PlatformOverrides overrides;
        overrides.handheld = handheld;
        Platform::SetOverrides(overrides);
    }
    // Input takes screen positions while the tests think in world units, so the point is converted
    // through the main camera as it stands at the time of the call.
    void PointAt(Vec2 world) { Input::FeedPointerPosition(Camera::Main()->WorldToScreenPoint(world)); }
    // Emptying the list first means the result holds the calls of this one step, in the order they
    // were made.
    Heard Frame() {
        gHeard.clear();
        engine.Step();
        return gHeard;
    }
    // The move and the button change are both fed before the step, so the router sees them in the
    // same frame and presses what is under the new position.
    Heard PressAt(Vec2 world) {
        PointAt(world);
        Input::FeedMouseButton(Input::kLeft, true);
        return Frame();
    }
    Heard ReleaseAt(Vec2 world) {
        PointAt(world);
        Input::FeedMouseButton(Input::kLeft, false);
        return Frame();
    }
    std::function<int(const GameObject&)> savedOrderSource;
    Engine engine{Engine::Bare{}};
    FakeInterface* ui = nullptr;
    PointerRouter* router = nullptr;
};

// Two overlapping targets, and which one should get the pointer. Each row differs only in what
// decides between them.
struct FrontCase {
    const char* name;
    float zBack, zFront;        // "back" is created first
    int orderBack, orderFront;  // drawing orders
    const char* expected;
};
// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const FrontCase& c, std::ostream* os) { *os << c.name; }

class FrontMostTest : public PointerRoutingTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontMostTest, PicksSmallestZ_ThenHigherOrder_ThenLaterCreated) {
    const FrontCase& p = GetParam();
    Target("back", {0, 0, p.zBack});
    // The small offset makes the boxes overlap without coinciding. The press at 0.1 lands inside
    // both.
    Target("front", {0.2f, 0, p.zFront});
    // The lambda refers to a local of this body. No frame is stepped after the body ends, and
    // TearDown puts the saved source back.
    Collider::SetPointerOrderSource(
        [&](const GameObject& o) { return o.Name() == "back" ? p.orderBack : p.orderFront; });
    // The full list is compared, so the object behind must hear nothing.
    EXPECT_EQ(PressAt({0.1f, 0}), (Heard{std::string(p.expected) + " press", std::string(p.expected) + " over"}));
}

// In NearerZWinsOverOrder, -1 beats 0 although the other object has order 9 against 0. In
// SameZHigherOrder z ties and 5 beats 1, so the object created first wins. Only when both tie does
// the later one win.
INSTANTIATE_TEST_SUITE_P(Fronts, FrontMostTest,
                         ::testing::Values(FrontCase{"NearerZ", -1, 0, 0, 0, "back"},
                                           FrontCase{"NearerZWinsOverOrder", 0, -1, 9, 0, "front"},
                                           FrontCase{"SameZHigherOrder", 0, 0, 5, 1, "back"},
                                           FrontCase{"FullTieLaterCreated", 0, 0, 0, 0, "front"}),
                         [](const auto& c) { return std::string(c.param.name); });

// The glass at z -5 is nearer than the grid and would win on depth, so hearing only the grid shows
// that the layer is skipped, not just ranked lower.
TEST_F(PointerRoutingTest, IgnoreRaycastLayer_IsNeverUnderThePointer) {
    Target("grid", {0, 0, 0});
    Target("glass", {0, 0, -5}).SetLayer(Physics::kIgnoreRaycastLayer);
    PointAt({0, 0});
    EXPECT_EQ(Frame(), (Heard{"grid over"}));
}

// Over repeats for as long as the pointer stays, while leave comes once. When the pointer moves
// straight from one object to another, the old one's leave comes before the new one's over.
TEST_F(PointerRoutingTest, Over_EveryFrame_ThenOneLeave_AndTheNextOneOver) {
    Target("a", {0, 0});
    Target("b", {2, 0});
    PointAt({0, 0});
    EXPECT_EQ(Frame(), (Heard{"a over"}));
    EXPECT_EQ(Frame(), (Heard{"a over"}));
    PointAt({2, 0});
    EXPECT_EQ(Frame(), (Heard{"a leave", "b over"}));
    PointAt({5, 0});
    EXPECT_EQ(Frame(), (Heard{"b leave"}));
    EXPECT_EQ(Frame(), Heard{});
}

TEST_F(PointerRoutingTest, HoveredObjectDisabled_HearsItsLeave) {
    GameObject& a = Target("a", {0, 0});
    PointAt({0, 0});
    Frame();
    // Only the collider is switched off. The listener beside it stays active and can still hear
    // the leave.
    a.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Frame(), (Heard{"a leave"}));
}

// The object is chosen at the press and keeps the drag and release, while over and leave follow
// the pointer on their own.
TEST_F(PointerRoutingTest, PressDragRelease_GoToThePressedObject_WhereverThePointerGoes) {
    Target("dragon", {0, 0});
    Target("square", {3, 0});
    EXPECT_EQ(PressAt({0, 0}), (Heard{"dragon press", "dragon over"}));
    // This point lies in the gap between the two targets, so the dragon is left without the square
    // being entered.
    PointAt({1.5f, 0});
    EXPECT_EQ(Frame(), (Heard{"dragon drag", "dragon leave"}));
    PointAt({3, 0});
    // The dragon already had its leave last frame, so it does not get another.
    EXPECT_EQ(Frame(), (Heard{"dragon drag", "square over"}));
    // The release frame calls release in place of drag, and the square under the pointer hears no
    // release because it was not the one pressed.
    EXPECT_EQ(ReleaseAt({3, 0}), (Heard{"dragon release", "square over"}));
    EXPECT_EQ(Frame(), (Heard{"square over"}));  // no drag once released
}

// Moving onto an object with the button already held does not count as pressing it, so its release
// is not heard either.
TEST_F(PointerRoutingTest, PressOnNothing_DragsAndReleasesNothing) {
    Target("a", {0, 0});
    EXPECT_EQ(PressAt({4, 0}), Heard{});
    PointAt({0, 0});
    EXPECT_EQ(Frame(), (Heard{"a over"}));
    EXPECT_EQ(ReleaseAt({0, 0}), (Heard{"a over"}));
}

// Both button changes arrive before one step. If only the final state were looked at, the button
// would seem never to have gone down and the tap would be lost.
TEST_F(PointerRoutingTest, TapWithinOneFrame_PressesThenReleases) {
    Target("a", {0, 0});
    PointAt({0, 0});
    Input::FeedMouseButton(Input::kLeft, true);
    Input::FeedMouseButton(Input::kLeft, false);
    EXPECT_EQ(Frame(), (Heard{"a press", "a release", "a over"}));
    EXPECT_EQ(Frame(), (Heard{"a over"}));
}

TEST_F(PointerRoutingTest, Widget_HidesTheWorld_ButThePressedObjectKeepsItsDragAndRelease) {
    Target("a", {0, 0});
    PointAt({0, 0});
    // This frame puts the hover on the object, so that the widget's claim has something to take
    // away and causes the leave.
    Frame();
    ui->overWidget = true;
    EXPECT_EQ(PressAt({0, 0}), (Heard{"a leave"}));  // no press through a widget
    // The press under the widget took hold of nothing, so this release has no receiver.
    EXPECT_EQ(ReleaseAt({0, 0}), Heard{});
    ui->overWidget = false;
    EXPECT_EQ(PressAt({0, 0}), (Heard{"a press", "a over"}));
    ui->overWidget = true;  // a widget comes up under the pointer mid-drag
    EXPECT_EQ(Frame(), (Heard{"a drag", "a leave"}));
    EXPECT_EQ(ReleaseAt({0, 0}), (Heard{"a release"}));
}

// A finger gives no hover before it touches, so on handheld devices the over of the touching frame
// comes before the press. Later frames keep the usual order, with drag ahead of over.
TEST_F(PointerRoutingTest, Handheld_ATapHoversBeforeItPresses) {
    Target("square", {0, 0});
    SetHandheld(true);
    EXPECT_EQ(PressAt({0, 0}), (Heard{"square over", "square press"}));
    EXPECT_EQ(Frame(), (Heard{"square drag", "square over"}));
    SetHandheld(false);
    EXPECT_EQ(ReleaseAt({0, 0}), (Heard{"square release", "square over"}));
    EXPECT_EQ(PressAt({0, 0}), (Heard{"square press", "square over"}));
}

TEST_F(PointerRoutingTest, PressedObjectDestroyed_ReleaseIsDroppedSafely) {
    GameObject& a = Target("a", {0, 0});
    PressAt({0, 0});
    // Destroy takes effect at the end of the next step, so the reference must not be used after
    // that Frame.
    GameObject::Destroy(a);
    Frame();  // still usable this frame: it drags, then goes at the frame's end
    // The router has to let go of the object once it is gone. Otherwise the release would be sent
    // to freed memory.
    EXPECT_EQ(router->Pressed(), nullptr);
    EXPECT_EQ(ReleaseAt({0, 0}), Heard{});
}

TEST_F(PointerRoutingTest, ThroughTheLetterboxedViewport) {
    // On a screen 1920 wide the viewport runs from 192 to 1728. Position 960 is (960 - 192) / 1536
    // = 0.5 of the way across, and 20 lies left of it. Screen positions are fed directly, because
    // PointAt would use the camera's own conversion and could cancel out a mistake in its inverse.
    Camera::Main()->viewport = Rect{0.1f, 0, 0.8f, 1};
    Target("a", {0, 0});
    // The middle of the screen is the middle of the viewport, so the camera's centre.
    Input::FeedPointerPosition({960, 540});
    EXPECT_EQ(Frame(), (Heard{"a over"}));
    // The screen's left edge is outside the viewport's world: over nothing.
    Input::FeedPointerPosition({20, 540});
    EXPECT_EQ(Frame(), (Heard{"a leave"}));
}

}  // namespace
