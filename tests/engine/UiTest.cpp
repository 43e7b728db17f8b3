// The interface: canvas scaling, rectangle layout, world positions of widgets, which widget the
// pointer hits, blockers in front of the battlefield, buttons, scripted button lookup and drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/RenderSystem.h"
#include "engine/Sprite.h"
#include "engine/TextureRegistry.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiPointer.h"
#include "tests/engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Both checks are EXPECT, so a wrong x still lets y be reported and the caller's table run on. The
// text in what is printed on failure and tells the rows of a table apart.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// A rectangle passes only if its lower-left corner and its size both match, each within 0.001.
// This overload takes no tolerance, so a test that needs a looser one has to compare the parts
// itself, as the canvas scaling test does.
void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    ExpectNear({actual.x, actual.y}, {expected.x, expected.y}, 1e-3f, what + " (corner)");
    ExpectNear({actual.width, actual.height}, {expected.width, expected.height}, 1e-3f, what + " (size)");
}

// Counts the hooks a world collider (or a widget) hears.
class PointerLog : public Component {
public:
    // The hooks count instead of setting a flag, so a press heard twice fails a test that expects
    // one. Nothing sets the counts back: a fresh start comes from building a new scene.
    void OnPointerPress() override { ++presses; }
    void OnPointerRelease() override { ++releases; }
    void OnPointerOver() override { ++overs; }
    int presses = 0;
    int releases = 0;
    int overs = 0;
};

}  // namespace

// The canvas is built once and then read under each window size and match value, with no engine
// step between the change and the reads. The layout therefore has to answer from the current
// settings, not from numbers kept since the last frame.
TEST_F(UiTest, ScreenCanvasScalesWithTheWindow) {
    struct Case {
        int width, height;
        // Match 0 takes the width ratio and match 1 the height ratio. For 1280 × 720 these are
        // 1280 / 840 = 1.5238 and 720 / 630 = 1.1429, and at 0.5 the result is the square root of
        // their product, 1.3197.
        float match, scale;
    };
    // Reference 840 × 630: width ratio, height ratio, and their geometric mean at match 0.5.
    const std::vector<Case> cases = {
        {1280, 720, 0.5f, 1.3196578f},  {1920, 1080, 0.5f, 1.9794866f}, {844, 390, 0.5f, 0.7886669f},
        {1280, 1024, 0.5f, 1.5737837f}, {1280, 720, 0.0f, 1.5238095f},  {844, 390, 0.0f, 1.0047619f},
        {1280, 720, 1.0f, 1.1428571f},  {1280, 1024, 1.0f, 1.6253968f},
    };
    Canvas* canvas = nullptr;
    RectTransform* corner = nullptr;
    RectTransform* middle = nullptr;
    Build([&](Scene& s) {
        GameObject& c = MakeCanvas(s, "Canvas", {840, 630});
        canvas = c.GetComponent<Canvas>();
        corner = &s.CreateObject("corner", &c).AddComponent<RectTransform>();
        // Anchor and pivot are both the top-right corner, so the offset (-20, -10) runs from the
        // parent's corner to the widget's own corner. With another pivot the XMax and YMax checks
        // below would also need part of the widget's size.
        corner->Place({1, 1}, {-20, -10}, {40, 20}, {1, 1});  // pinned to the top-right corner
        middle = &s.CreateObject("middle", &c).AddComponent<RectTransform>();
        middle->Place({0.5f, 0.5f}, {0, 0}, {100, 50});
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        Rect root = canvas->RootRect();
        // The root rectangle is the window measured in canvas units, which is seldom the reference
        // size. At 1280 × 720 with match 0 it is 840 wide but 720 / 1.5238 = 472.5 high, not 630.
        EXPECT_NEAR(root.width * c.scale, c.width, 1e-2f);
        EXPECT_NEAR(root.height * c.scale, c.height, 1e-2f);
        // The corner widget stays 20 × 10 canvas units in from the window's top-right corner.
        Rect box = corner->ScreenBounds();
        // Insets grow with the scale. At 1280 × 720 and match 0 the right edge lies 20 × 1.5238 =
        // 30.48 pixels in, at about 1249.5.
        EXPECT_NEAR(box.XMax(), c.width - 20 * c.scale, 1e-2f);
        EXPECT_NEAR(box.YMax(), c.height - 10 * c.scale, 1e-2f);
        EXPECT_NEAR(box.width, 40 * c.scale, 1e-2f);
        ExpectNear(middle->ScreenCenter(), {c.width / 2.0f, c.height / 2.0f}, 1e-2f, "centre");
        // Canvas coordinates start at the lower-left corner like window pixels, so the middle of
        // the window's bottom edge comes back as half the root's width and a height of 0.
        ExpectNear(canvas->ScreenToCanvas({c.width / 2.0f, 0}), {root.width / 2, 0}, 1e-3f, "screen to canvas");
    }
}

// The anchors pick a part of the parent, sizeDelta is added to that part's size, and the position
// moves the pivot from the anchored place. In the stretched row the anchors span all 400 × 200, so
// (-20, -10) leaves 380 × 190, and the centred pivot splits the loss evenly, putting the corner at
// (110, 55).
TEST_F(UiTest, RectanglesFollowAnchorsPivotsAndParents) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;  // inside a 400 × 200 parent whose lower-left corner is at (100, 50)
    };
    const std::vector<Case> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        {"lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 55, 40, 20}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {450, 225, 40, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
        {"half width", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 50, 200, 200}},
    };
    RectTransform* child = nullptr;
    GameObject* parentObject = nullptr;
    Build([&](Scene& s) {
        GameObject& c = MakeCanvas(s);
        parentObject = &s.CreateObject("parent", &c);
        // The parent's pivot is its lower-left corner, so the position (100, 50) names that corner
        // directly. It is also the point that stays still when the parent is scaled further down.
        parentObject->AddComponent<RectTransform>().Place({0, 0}, {100, 50}, {400, 200}, {0, 0});
        child = &s.CreateObject("child", parentObject).AddComponent<RectTransform>();
    });
    for (const Case& c : cases) {
        // The same child serves all rows, so each row writes all five layout fields. A field left
        // out would keep the value of the row before.
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.position;
        child->sizeDelta = c.sizeDelta;
        ExpectNear(child->ScreenBounds(), c.screen, c.what);
    }
    // Stretch with insets is the stretched case written by margins.
    child->pivot = {0.3f, 0.8f};
    // The child still has the half-width anchors of the last row and now an off-centre pivot.
    // Stretch has to replace the anchors and place the rectangle by its margins whatever the pivot
    // is: 400 - 10 - 10 by 200 - 5 - 5.
    child->Stretch(10, 5, 10, 5);
    ExpectNear(child->ScreenBounds(), Rect(110, 55, 380, 190), "inset");
    // The parent's scale applies about its pivot, to the child too.
    parentObject->transform().SetLocalScale({0.5f, 0.5f, 1});
    // The parent shrinks towards its corner at (100, 50). The child's inset of (10, 5) becomes (5,
    // 2.5), and its 380 × 190 becomes 190 × 95.
    ExpectNear(child->ScreenBounds(), Rect(105, 52.5f, 190, 95), "scaled parent");
    // These two points tell the scaled rectangle from the unscaled one. It now spans x from 105 to
    // 295, so 106 is in and 296 is out, whereas at full size, from 110 to 490, the answers would
    // be the other way round.
    EXPECT_TRUE(child->ContainsScreenPoint({106, 53}));
    EXPECT_FALSE(child->ContainsScreenPoint({296, 53}));
    // SetSize keeps the anchors and gives the size asked for.
    child->SetSize({100, 40});
    // Size is in the widget's own units, so the parent's scale of 0.5 does not show in it. With
    // the anchors still spanning the 400 × 200 parent, this size needs a sizeDelta of (-300,
    // -160).
    EXPECT_EQ(child->Size(), Vec2(100, 40));
}

TEST_F(UiTest, WidgetsHaveWorldPositionsOnTheBattlefield) {
    RectTransform* hud = nullptr;
    RectTransform* panel = nullptr;
    GameObject* worldCanvas = nullptr;
    Build([&](Scene& s) {
        GameObject& c = MakeCanvas(s, "hud", {640, 360});
        hud = &s.CreateObject("counter", &c).AddComponent<RectTransform>();
        // Three quarters across a view 12 units wide is 9 - 6 = 3 from its middle, and three
        // quarters up 6.75 units is 5.0625 - 3.375 = 1.6875. Those are the world coordinates
        // expected below.
        hud->Place({0, 0}, {480, 270}, {50, 20});  // three quarters across, three quarters up
        worldCanvas = &s.CreateObject("drop");
        auto& wc = worldCanvas->AddComponent<Canvas>();
        wc.mode = Canvas::Mode::World;
        // At the scale of 0.01 set below, this canvas covers 2 × 1 world units. A world canvas
        // takes its size from this field and not from the window.
        wc.worldSize = {200, 100};
        worldCanvas->transform().SetPosition({3, -1, 0});
        worldCanvas->transform().SetLocalScale({0.01f, 0.01f, 1});
        panel = &s.CreateObject("pick", worldCanvas).AddComponent<RectTransform>();
        panel->Place({0.5f, 0.5f}, {100, 0}, {20, 20});
    });
    // The view is 12 × 6.75 world units around the camera at the origin.
    EXPECT_TRUE(Vec3::Approximately(hud->WorldPosition(), {3, 1.6875f, 0}));
    // A screen widget keeps its pixel when the camera moves, so its world position moves with the
    // camera, here by (2, 1). Its z stays 0, although the camera stands at -10.
    Camera::Main()->transform().SetPosition({2, 1, -10});
    EXPECT_TRUE(Vec3::Approximately(hud->WorldPosition(), {5, 2.6875f, 0}));
    // Moving a screen widget to a world point puts its pivot there.
    hud->SetWorldPosition({2, 1, 0});
    // The camera was moved to (2, 1) above, so that world point is the middle of the window. The
    // widget's canvas has a scale of 2, and the result is still in window pixels.
    ExpectNear(hud->ScreenPosition(), {640, 360}, 1e-2f, "moved to the camera's centre");
    // A world canvas maps its units through its transform.
    EXPECT_TRUE(Vec3::Approximately(panel->WorldPosition(), {4, -1, 0}));
    worldCanvas->transform().SetPosition({-1, 0, 0});
    EXPECT_TRUE(Vec3::Approximately(panel->WorldPosition(), {0, 0, 0}));
    // The way back goes through the canvas's transform too. The canvas is now at (-1, 0), so this
    // point is half a unit above its centre, which is 50 canvas units.
    panel->SetWorldPosition({-1, 0.5f, 0});
    EXPECT_TRUE(Vec3::Approximately(panel->WorldPosition(), {-1, 0.5f, 0}));
}

// Which of several widgets under one point takes the pointer.
TEST_F(UiTest, HitTestsFrontToBackByCanvasThenHierarchy) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;
        // The winner is compared by object name, so the names within one row have to differ. The
        // empty string stands for a raycast that returns null.
        std::string winner;  // "" when nothing is hit
    };
    const Vec2 at{300, 300};
    const std::vector<Case> cases = {
        {"later sibling on top",
         [&](Scene& s) {
             GameObject& c = MakeCanvas(s);
             MakeButton(s, c, "first", at, {100, 100});
             MakeButton(s, c, "second", at, {100, 100});
         },
         "second"},
        {"child over its parent",
         [&](Scene& s) {
             GameObject& c = MakeCanvas(s);
             Button& parent = MakeButton(s, c, "parent", at, {200, 200});
             // A child's centre is measured from its parent's lower-left corner. The 200 × 200
             // parent centred on (300, 300) starts at (200, 200), so (100, 100) puts the child
             // right under the tested point.
             MakeButton(s, parent.gameObject(), "child", {100, 100}, {50, 50});
         },
         "child"},
        {"higher canvas order wins though made first",
         [&](Scene& s) {
             GameObject& top = MakeCanvas(s, "top");
             // The order has to be raised here because this canvas is made first. At equal order
             // the later canvas would be in front, as the next row shows.
             top.GetComponent<Canvas>()->sortingOrder = 5;
             MakeButton(s, top, "on top", at, {100, 100});
             MakeButton(s, MakeCanvas(s, "bottom"), "below", at, {100, 100});
         },
         "on top"},
        {"equal order: the later canvas",
         [&](Scene& s) {
             MakeButton(s, MakeCanvas(s, "a"), "early", at, {100, 100});
             MakeButton(s, MakeCanvas(s, "b"), "late", at, {100, 100});
         },
         "late"},
        {"a picture that is no raycast target lets the pointer through",
         [&](Scene& s) {
             GameObject& c = MakeCanvas(s);
             MakeButton(s, c, "under", at, {100, 100});
             MakeImage(s, c, "decor", at, {100, 100}).raycastTarget = false;
         },
         "under"},
        {"an inactive overlay does not block",
         [&](Scene& s) {
             GameObject& c = MakeCanvas(s);
             MakeButton(s, c, "under", at, {100, 100});
             MakeImage(s, c, "veil", at, {400, 400}).gameObject().SetActive(false);
         },
         "under"},
        {"a clear blocker blocks",
         [&](Scene& s) {
             GameObject& c = MakeCanvas(s);
             MakeButton(s, c, "under", at, {100, 100});
             // Being hit depends on the rectangle and on raycastTarget, not on the colour. A fully
             // clear image can therefore serve as a blocker.
             MakeImage(s, c, "blockScreen", at, {400, 400}).color = Color::Transparent();
         },
         "blockScreen"},
        {"a screen canvas is over a world canvas",
         [&](Scene& s) {
             GameObject& w = s.CreateObject("world");
             w.AddComponent<Canvas>().mode = Canvas::Mode::World;
             w.GetComponent<Canvas>()->sortingOrder = 100;
             w.transform().SetLocalScale({0.01f, 0.01f, 1});
             // 300, 300 px is (-0.375, -0.5625) in the world.
             MakeButton(s, w, "in world", {50 - 37.5f, 50 - 56.25f}, {100, 100});
             MakeButton(s, MakeCanvas(s), "hud", at, {100, 100});
         },
         "hud"},
        {"outside every widget",
         [&](Scene& s) {
             MakeButton(s, MakeCanvas(s), "far", {900, 600}, {50, 50});
         },
         ""},
    };
    for (const Case& c : cases) {
        // Each row loads a new scene, so no widget or listener is left from the row before. The
        // raycast that follows comes before any engine step and has to find the new widgets by
        // itself.
        Build(c.build);
        Graphic* hit = Ui().Raycast(at);
        EXPECT_EQ(hit != nullptr ? hit->gameObject().Name() : std::string{}, c.winner) << c.what;
        // And a click goes to that one alone.
        std::vector<std::string> clicked;
        // Every button found gets a listener, not just the expected winner, so a click that also
        // reaches a widget underneath shows up as a second name. The listeners refer to the local
        // list, which has to outlive the click below.
        for (Button* b : engine.ActiveScene()->FindObjectsOfType<Button>()) {
            b->onClick.Add([&clicked, b] { clicked.push_back(b->gameObject().Name()); });
        }
        Click(at);
        // A winner that is a plain image has no Button to click. The list must then stay empty,
        // which also proves that the click did not fall through to the button underneath.
        EXPECT_EQ(clicked, c.winner.empty() || c.winner == "blockScreen" || c.winner == "decor"
                               ? std::vector<std::string>{}
                               : std::vector<std::string>{c.winner})
            << c.what;
    }
}

// The tree walked for the pointer is kept for the rest of the frame: whatever changes after the
// pointer pass (in the frame's hooks, before drawing) must show in the next look at it.
TEST_F(UiTest, TheTreeFollowsWhatChangesAfterThePointerPass) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::string winner;
    };
    const Vec2 at{300, 300};
    // The object is looked up by name at the time of the change. The rows are written before any
    // scene exists, and each Build makes a different object.
    auto over = [](Scene& s) { return s.Find("over"); };
    const std::vector<Case> cases = {
        {"nothing changes", [](Scene&) {}, "over"},
        {"switched off", [&](Scene& s) { over(s)->SetActive(false); }, "under"},
        {"its picture switched off", [&](Scene& s) { over(s)->GetComponent<Image>()->SetEnabled(false); }, "under"},
        {"moved away",
         [&](Scene& s) {
             over(s)->GetComponent<RectTransform>()->anchoredPosition = {900, 600};
         },
         "under"},
        {"marked for destruction", [&](Scene& s) { s.Destroy(*over(s)); }, "under"},
        {"moved under a switched-off panel",
         [&](Scene& s) {
             GameObject& panel = MakeWidget(s, *s.Find("Canvas"), "panel", {0, 0}, {1280, 720});
             // Only the panel is switched off. The moved widget is still active in itself, so the
             // hit test has to take the state of its ancestors into account.
             panel.SetActive(false);
             over(s)->transform().SetParent(&panel.transform(), false);
         },
         "under"},
        {"a newer picture on top",
         [&](Scene& s) {
             MakeImage(s, *s.Find("Canvas"), "newer", at, {50, 50});
         },
         "newer"},
        {"the other canvas raised over it", [](Scene& s) { s.Find("Low")->GetComponent<Canvas>()->sortingOrder = 9; },
         "low button"},
    };
    for (const Case& c : cases) {
        Build([&](Scene& s) {
            GameObject& canvas = MakeCanvas(s);
            // Order 1 keeps this canvas in front of Low, which is made later and would win a tie.
            // The last row then raises Low to 9 and turns the two around.
            canvas.GetComponent<Canvas>()->sortingOrder = 1;
            MakeButton(s, canvas, "under", at, {100, 100});
            MakeImage(s, canvas, "over", at, {100, 100});
            MakeButton(s, MakeCanvas(s, "Low"), "low button", at, {100, 100});
        });
        MoveTo(at);  // the pointer pass walks the tree
        // No engine step runs between the change and the raycast. A step would walk the tree again
        // and hide a stale one, which in most rows would still answer with the old widget.
        c.change(*engine.ActiveScene());
        Graphic* hit = Ui().Raycast(at);
        EXPECT_EQ(hit != nullptr ? hit->gameObject().Name() : std::string{}, c.winner) << c.what;
    }
}

// A widget under the pointer keeps the battlefield behind it from hearing the pointer.
TEST_F(UiTest, BlockersKeepThePointerFromWorldColliders) {
    struct Case {
        const char* what;
        bool blocker;
        bool raycastTarget;
        Color color;
        bool worldHears;
    };
    const std::vector<Case> cases = {
        {"nothing in front", false, true, Color::White(), true},
        {"a clear blocker", true, true, Color::Transparent(), false},
        {"a visible panel", true, true, Color::White(), false},
        {"a picture that is no raycast target", true, false, Color::White(), true},
    };
    for (const Case& c : cases) {
        PointerLog* world = nullptr;
        Build([&](Scene& s) {
            GameObject& square = s.CreateObject("square");
            // The square is centred on the origin, which the camera shows in the middle of the
            // window. It is 2 units wide, about 213 pixels, so a press at (640, 360) lands on it
            // when nothing is in front.
            square.AddComponent<BoxCollider>(Vec2{2, 2});
            world = &square.AddComponent<PointerLog>();
            if (c.blocker) {
                Image& veil = MakeImage(s, MakeCanvas(s), "blockScreen", {640, 360}, {1280, 720});
                veil.raycastTarget = c.raycastTarget;
                veil.color = c.color;
            }
        });
        Press({640, 360});
        // This is read between the press and the release, while the step that handled the press is
        // the latest one. The flag has to be the exact opposite of what the world object hears.
        EXPECT_EQ(Input::PointerOverInterface(), !c.worldHears) << c.what;
        Release({640, 360});
        EXPECT_EQ(world->presses, c.worldHears ? 1 : 0) << c.what;
        EXPECT_EQ(world->releases, c.worldHears ? 1 : 0) << c.what;
    }
}

TEST_F(UiTest, ButtonClicksOnPressAndReleaseOnItOnly) {
    struct Step {
        // Move, Down and Up each run one engine step of their own. DownUp feeds both changes
        // before a single step, like a tap shorter than a frame.
        enum Kind { Move, Down, Up, DownUp } kind;
        Vec2 at;
    };
    // The button covers x from 150 to 250 and y from 170 to 230, so in and in2 are both on it and
    // out is far away. What counts is where the press began and where it ended, not the path
    // between them.
    const Vec2 in{200, 200};
    const Vec2 in2{220, 190};
    const Vec2 out{600, 600};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"press and release on it", {{Step::Down, in}, {Step::Up, in}}, 1},
        {"moving on it while held", {{Step::Down, in}, {Step::Move, in2}, {Step::Up, in2}}, 1},
        {"press and release in one frame", {{Step::DownUp, in}}, 1},
        {"released outside", {{Step::Down, in}, {Step::Move, out}, {Step::Up, out}}, 0},
        {"slides off and back before release", {{Step::Down, in}, {Step::Move, out}, {Step::Up, in}}, 1},
        {"pressed outside, released on it", {{Step::Down, out}, {Step::Move, in}, {Step::Up, in}}, 0},
        {"two clicks", {{Step::Down, in}, {Step::Up, in}, {Step::Down, in}, {Step::Up, in}}, 2},
        {"hovering only", {{Step::Move, in}, {Step::Move, in2}}, 0},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        Build([&](Scene& s) { MakeButton(s, MakeCanvas(s), "button", {200, 200}, {100, 60}, &clicks); });
        for (const Step& st : c.steps) {
            switch (st.kind) {
                case Step::Move:
                    MoveTo(st.at);
                    break;
                case Step::Down:
                    Press(st.at);
                    break;
                case Step::Up:
                    Release(st.at);
                    break;
                case Step::DownUp:
                    // The position goes in first, so that the press and the release both happen on
                    // the button. If input kept only the final state of the mouse button, this tap
                    // would be lost.
                    Input::FeedPointerPosition(st.at);
                    Input::FeedMouseButton(Input::kLeft, true);
                    Input::FeedMouseButton(Input::kLeft, false);
                    engine.Step();
                    break;
            }
        }
        // The extra frames give a late or repeated click time to appear before the count is
        // checked.
        engine.Run(3);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(UiTest, UnusableButtonsDoNothingButStillBlock) {
    struct Case {
        const char* what;
        std::function<void(Button&)> spoil;
    };
    const std::vector<Case> cases = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        Button* button = nullptr;
        PointerLog* world = nullptr;
        Build([&](Scene& s) {
            GameObject& square = s.CreateObject("square");
            square.AddComponent<BoxCollider>(Vec2{2, 2});
            world = &square.AddComponent<PointerLog>();
            // The button lies over the middle of the square. It is made usable and spoiled only
            // after the scene is built, so the change has to work on a live button.
            button = &MakeButton(s, MakeCanvas(s), "button", {640, 360}, {100, 60}, &clicks);
        });
        c.spoil(*button);
        Click({640, 360});
        EXPECT_EQ(clicks, 0) << c.what;
        EXPECT_EQ(world->presses, 0) << c.what;  // its picture is still in front of the battlefield
        // Both ways of spoiling the button lead to the same state, so code that asks for the state
        // need not tell them apart.
        EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled) << c.what;
    }
}

TEST_F(UiTest, ButtonLooksFollowHoverPressAndInteractable) {
    Button* button = nullptr;
    Build([&](Scene& s) { button = &MakeButton(s, MakeCanvas(s), "button", {200, 200}, {100, 60}); });
    Image* face = button->GetComponent<Image>();
    // The tint is only brought up to date by drawing, so reading it straight after a pointer step
    // could give the look of the frame before. Each check therefore renders first.
    auto tintNow = [&] {
        engine.Render();  // looks are put on while the frame is drawn
        return face->StateTint();
    };
    const Selectable::ColorBlock& colors = button->colors;
    EXPECT_EQ(tintNow(), colors.normal);
    MoveTo({200, 200});
    EXPECT_EQ(tintNow(), colors.highlighted);
    Press({200, 200});
    EXPECT_EQ(tintNow(), colors.pressed);
    // The mouse button is still down here. The pressed look needs the pointer to be on the widget
    // as well as the press to have begun there.
    MoveTo({600, 600});
    EXPECT_EQ(tintNow(), colors.normal);  // held elsewhere: not shown pressed
    Release({600, 600});
    button->interactable = false;
    EXPECT_EQ(tintNow(), colors.disabled);

    // Sprite swaps put the state's sprite in place of the face's own.
    Sprite pressedSprite = Sprite::FromTexture(0, "pressed");
    button->interactable = true;
    button->transition = Selectable::Transition::SpriteSwap;
    // The button is given the sprite's address, so the sprite has to live through the renders
    // below. Only that address is compared, never the picture.
    button->sprites.pressed = &pressedSprite;
    Press({200, 200});
    engine.Render();
    EXPECT_EQ(face->ShownSprite(), &pressedSprite);
    // A sprite swap replaces the colour tint and does not add to it: the face is drawn untinted
    // although the button is pressed.
    EXPECT_EQ(face->StateTint(), Color::White());
    Release({200, 200});
    engine.Render();
    // The pointer still rests on the button, but no sprite was set for hovering. The face goes
    // back to its own sprite, which is null because MakeButton gives it none.
    EXPECT_EQ(face->ShownSprite(), nullptr);
}

// The widget has neither a Button nor a collider. An Image under the pointer is enough for the
// other components of the same object to hear the pointer hooks.
TEST_F(UiTest, WidgetsHearTheColliderHooksToo) {
    PointerLog* pick = nullptr;
    Build([&](Scene& s) {
        GameObject& drop = s.CreateObject("MeatDrop");
        auto& canvas = drop.AddComponent<Canvas>();
        canvas.mode = Canvas::Mode::World;
        drop.transform().SetLocalScale({0.01f, 0.01f, 1});
        drop.transform().SetPosition({1, 1, 0});
        Image& image = MakeImage(s, drop, "Pick", {50, 50}, {60, 60});
        pick = &image.gameObject().AddComponent<PointerLog>();
    });
    // The camera works out the pixel, so the test does not depend on the view's size. The widget's
    // centre (50, 50) is the middle of its canvas, which stands at the world point (1, 1).
    Vec2 screen = Camera::Main()->WorldToScreenPoint({1, 1, 0});
    MoveTo(screen);
    Press(screen);
    Release(screen);
    EXPECT_EQ(pick->presses, 1);
    EXPECT_EQ(pick->releases, 1);
    // MoveTo, Press and Release run one step each with the pointer on the widget, so at least
    // three calls are due. Presses and releases are exact because they happen once.
    EXPECT_GE(pick->overs, 3);
    EXPECT_TRUE(Input::PointerOverInterface());
}

// A text matches a caption without its colour tags and outer blanks, or the object's name, and
// upper and lower case must agree. A match that can't be clicked is passed over and the search
// goes on, so "Dia 2" skips Locked and finds Second.
TEST_F(UiTest, FindButtonReadsCaptionsAndSkipsWhatCannotBeClicked) {
    Build([&](Scene& s) {
        GameObject& c = MakeCanvas(s);
        MakeButton(s, c, "Play", {100, 100}, {80, 40}, nullptr, "<color=#FFCC00FF>Jogar</color>");
        MakeButton(s, c, "Locked", {200, 100}, {80, 40}, nullptr, "Dia 2").interactable = false;
        MakeButton(s, c, "Hidden", {300, 100}, {80, 40}, nullptr, "Dia 3").gameObject().SetActive(false);
        MakeButton(s, c, "Offscreen", {2000, 100}, {80, 40}, nullptr, "Dia 4");
        MakeButton(s, c, "Covered", {400, 100}, {80, 40}, nullptr, "Dia 5");
        MakeImage(s, c, "veil", {400, 100}, {200, 200}).color = Color::Transparent();
        // The veil spans x from 300 to 500 and reaches the left half of this button, which spans
        // 460 to 540. Being made after the veil, the button lies in front and can still be
        // clicked. Made earlier, it would be covered like Dia 5.
        MakeButton(s, c, "Second", {500, 100}, {80, 40}, nullptr, "Dia 2");
    });
    struct Case {
        const char* text;
        const char* found;  // null: none
    };
    const std::vector<Case> cases = {
        {"Jogar", "Play"},  {"Play", "Play"},   {" Jogar\n", "Play"}, {"Dia 2", "Second"}, {"Dia 3", nullptr},
        {"Dia 4", nullptr}, {"Dia 5", nullptr}, {"jogar", nullptr},   {"", nullptr},
    };
    for (const Case& c : cases) {
        Button* b = Ui().FindButton(c.text);
        EXPECT_EQ(b != nullptr ? b->gameObject().Name() : "(none)", c.found != nullptr ? c.found : "(none)") << c.text;
    }
    ExpectNear(Ui().FindButton("Jogar")->ScreenCenter(), {100, 100}, 1e-3f, "where a scripted click lands");
}

TEST_F(UiTest, CanvasesDrawAsScreenOrWorldItems) {
    Build([&](Scene& s) {
        GameObject& hud = MakeCanvas(s, "hud", {640, 360});  // scale 2 in a 1280 × 720 window
        hud.GetComponent<Canvas>()->sortingOrder = 3;
        MakeImage(s, hud, "panel", {100, 50}, {40, 20}).color = Color::FromBytes(178, 107, 36);
        GameObject& world = s.CreateObject("day text");
        auto& wc = world.AddComponent<Canvas>();
        wc.mode = Canvas::Mode::World;
        wc.sortingOrder = 42;
        world.transform().SetLocalScale({0.01f, 0.01f, 1});
        MakeImage(s, world, "plate", {50, 50}, {100, 100});
    });
    engine.Render();
    const DrawList& frame = engine.GetSystem<RenderSystem>()->LastFrame();
    const DrawItem* screen = nullptr;
    const DrawItem* worldItem = nullptr;
    // The loop keeps the last item that fits, so the scene has just one image on each canvas. The
    // world item is also picked by its order of 42, which is how the canvas's sortingOrder is seen
    // to arrive.
    for (const DrawItem& item : frame.items) {
        if (item.space == DrawItem::Space::Screen) screen = &item;
        if (item.space == DrawItem::Space::World && item.order == 42) worldItem = &item;
    }
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(worldItem, nullptr);
    EXPECT_EQ(screen->order, 3);
    // Window pixels, origin lower-left: the panel's centre (100, 50) canvas units is (200, 100) px.
    const DrawVertex& ll = frame.vertices[screen->firstVertex];
    // An image's quad has six vertices, the first at the lower-left corner and the third at the
    // opposite one. The panel's 40 × 20 units are 80 × 40 pixels at scale 2, so it runs from (160,
    // 80) to (240, 120).
    const DrawVertex& ur = frame.vertices[screen->firstVertex + 2];
    EXPECT_FLOAT_EQ(ll.x, 160);
    EXPECT_FLOAT_EQ(ll.y, 80);
    EXPECT_FLOAT_EQ(ur.x, 240);
    EXPECT_FLOAT_EQ(ur.y, 120);
    EXPECT_EQ(ll.rgba, Color::FromBytes(178, 107, 36).ToRgba8());
    // World units: the plate fills the 100 × 100 canvas around the object, (-0.5, -0.5) to (0.5, 0.5).
    const DrawVertex& wll = frame.vertices[worldItem->firstVertex];
    EXPECT_FLOAT_EQ(wll.x, -0.5f);
    EXPECT_FLOAT_EQ(wll.y, -0.5f);
    EXPECT_FLOAT_EQ(frame.vertices[worldItem->firstVertex + 2].x, 0.5f);
}

TEST_F(UiTest, LabelsDrawOneItemOfLettersAndSkipHiddenOnes) {
    const Font& font = Fonts::Get();
    // Without a usable font no letters would be drawn, and the counts below would fail for the
    // wrong reason, so the test stops here.
    ASSERT_TRUE(font.CanDraw());
    Label* label = nullptr;
    Build([&](Scene& s) {
        GameObject& o = MakeWidget(s, MakeCanvas(s), "dialogue", {640, 360}, {600, 200});
        label = &o.AddComponent<Label>();
        label->fontSize = 30;
        label->text = "Olá, dragão!";
    });
    auto letterQuads = [&] {
        engine.Render();
        const DrawList& frame = engine.GetSystem<RenderSystem>()->LastFrame();
        std::size_t quads = 0;
        int items = 0;
        for (const DrawItem& item : frame.items) {
            // Letters are told from other screen items by the font's atlas texture. Each letter is
            // one quad of six vertices, so dividing by 6 counts the letters that were really
            // drawn.
            if (item.space != DrawItem::Space::Screen || item.texture != font.Atlas().Texture()) continue;
            ++items;
            quads += item.vertexCount / 6;
        }
        EXPECT_EQ(items, 1);
        return quads;
    };
    EXPECT_EQ(letterQuads(), 11u);  // twelve code points, one a space
    label->text = "Olá, <color=#00000000>dragão!</color>";
    // Only the four visible characters before the space are left: "O", "l", "á" and the comma.
    // Letters with an alpha of 0 get no quads at all, so hidden text costs no vertices.
    EXPECT_EQ(letterQuads(), 4u);
}

// A row of captioned buttons draws all faces in one call and all captions in the next, while
// whatever overlaps keeps its painting order: a badge painted over a caption stays over it, and a
// caption painted over a badge stays over that.
TEST_F(UiTest, ACanvasDrawsItsWidgetsTextureByTextureWhereNothingOverlaps) {
    const Font& font = Fonts::Get();
    ASSERT_TRUE(font.CanDraw());
    Build([&](Scene& s) {
        GameObject& bar = MakeCanvas(s, "bar");
        // The centres are 120 units apart and the buttons 100 wide, leaving gaps of 20. Since no
        // button touches another, a caption can be drawn after all the faces without changing the
        // picture.
        for (int i = 0; i < 4; ++i)
            MakeButton(s, bar, "egg " + std::to_string(i), {100.0f + 120.0f * static_cast<float>(i), 60}, {100, 60},
                       nullptr, "50");
        GameObject& panel = MakeCanvas(s, "panel");
        // The higher order puts this canvas in front, and it is also what separates the two
        // canvases' items below.
        panel.GetComponent<Canvas>()->sortingOrder = 1;
        MakeImage(s, panel, "board", {640, 400}, {400, 200});
        GameObject& title = MakeWidget(s, panel, "title", {640, 400}, {300, 60});
        auto& titleText = title.AddComponent<Label>();
        titleText.text = "Dia 1";
        titleText.alignment = TextAnchor::MiddleCenter;  // its letters lie over the badge's place
        MakeImage(s, panel, "badge", {640, 400}, {40, 40});
        GameObject& note = MakeWidget(s, panel, "note", {640, 400}, {300, 60});
        auto& noteText = note.AddComponent<Label>();
        noteText.text = "Novo!";
        noteText.alignment = TextAnchor::MiddleCenter;
    });
    engine.Render();
    const DrawList& frame = engine.GetSystem<RenderSystem>()->LastFrame();
    std::vector<const DrawItem*> bar, panel;
    for (const DrawItem& item : frame.items) (item.order == 0 ? bar : panel).push_back(&item);
    ASSERT_EQ(bar.size(), 8u);
    // In hierarchy order faces and captions would alternate. Here the four faces must come first
    // and the four captions after them.
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const bool caption = bar[i]->texture == font.Atlas().Texture();
        EXPECT_EQ(caption, i >= 4) << "item " << i << " of the bar";
    }
    // The bar ends with letters and the stack begins with a picture, so no batch can run across
    // the two canvases. Within the stack the texture changes at each item, which gives four.
    EXPECT_EQ(HeadlessRenderer::CountBatches(frame), 2u + 4u);  // the bar in two; the stack as painted
    ASSERT_EQ(panel.size(), 4u);
    const TextureId text = font.Atlas().Texture();
    // Title and note share a texture but can't be joined, because the badge lies over the first
    // and under the second. Moving either past the badge would change what is seen.
    EXPECT_NE(panel[0]->texture, text);  // board
    EXPECT_EQ(panel[1]->texture, text);  // title
    EXPECT_NE(panel[2]->texture, text);  // badge
    EXPECT_EQ(panel[3]->texture, text);  // note
}

TEST_F(UiTest, SlicedImagesKeepTheirBordersAndAspectImagesFit) {
    TextureId texture = TextureRegistry::Create(30, 30, std::vector<std::uint8_t>(30 * 30 * 4, 255), "panel");
    Sprite panel = Sprite::FromTexture(texture, "panel");
    panel.border = {10, 10, 10, 10};  // at 100 pixels per unit, 10 canvas units
    Sprite wide = Sprite::Create(texture, {0, 0, 30, 15}, {0.5f, 0.5f}, 100, "wide");
    Image* image = nullptr;
    Build([&](Scene& s) { image = &MakeImage(s, MakeCanvas(s), "panel", {640, 360}, {200, 100}); });
    image->sprite = &panel;
    image->type = Image::Type::Sliced;
    struct Cell {
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    // Each call renders again, so changes made to the image just before it are included. Filtering
    // by texture leaves only this image's quads.
    auto cells = [&] {
        engine.Render();
        const DrawList& frame = engine.GetSystem<RenderSystem>()->LastFrame();
        std::vector<Cell> out;
        for (const DrawItem& item : frame.items) {
            if (item.texture != texture) continue;
            for (std::uint32_t q = 0; q < item.vertexCount; q += 6) {
                const DrawVertex& ll = frame.vertices[item.firstVertex + q];
                const DrawVertex& ur = frame.vertices[item.firstVertex + q + 2];
                // The v values are swapped between the corners because texture rows run downwards
                // while the screen's y runs upwards. In a Cell, v0 is therefore the upper edge
                // within the texture and smaller than v1.
                out.push_back({ll.x, ll.y, ur.x, ur.y, ll.u, ur.v, ur.u, ll.v});
            }
        }
        return out;
    };
    std::vector<Cell> all = cells();
    ASSERT_EQ(all.size(), 9u);
    const float third = 1.0f / 3;
    // Lower-left corner: 10 × 10 at the panel's corner, the texture's bottom-left third.
    EXPECT_FLOAT_EQ(all[0].x0, 540);
    // The 200 × 100 panel is centred on (640, 360), so its lower-left corner is (540, 310). Cells
    // come row by row from the bottom left, which makes index 0 this corner and index 4 the
    // centre.
    EXPECT_FLOAT_EQ(all[0].y0, 310);
    EXPECT_FLOAT_EQ(all[0].x1, 550);
    EXPECT_FLOAT_EQ(all[0].y1, 320);
    EXPECT_FLOAT_EQ(all[0].u1, third);
    EXPECT_FLOAT_EQ(all[0].v0, 2 * third);  // texture rows run downwards
    EXPECT_FLOAT_EQ(all[0].v1, 1);
    // The centre stretches: 180 × 80 from the texture's middle third.
    EXPECT_FLOAT_EQ(all[4].x1 - all[4].x0, 180);
    // The borders keep their 10 units on each side, so the centre takes what is left: 200 - 20 by
    // 100 - 20.
    EXPECT_FLOAT_EQ(all[4].y1 - all[4].y0, 80);
    EXPECT_FLOAT_EQ(all[4].u0, third);
    EXPECT_FLOAT_EQ(all[4].u1, 2 * third);

    image->fillCenter = false;
    // Without its centre the image drops just that one cell, and the eight around it stay as a
    // frame.
    EXPECT_EQ(cells().size(), 8u);
    // Narrower than its borders: they shrink in proportion and stay inside the rectangle.
    image->GetRectTransform()->sizeDelta = {15, 100};
    all = cells();
    ASSERT_EQ(all.size(), 6u);  // no middle column left
    // Two borders of 10 don't fit in a width of 15, so both are scaled by 15 / 20 to 7.5. They
    // meet at x = 640, and the right one ends at 647.5.
    EXPECT_FLOAT_EQ(all[0].x1 - all[0].x0, 7.5f);
    EXPECT_FLOAT_EQ(all[1].x1, 647.5f);

    // Preserve aspect: a 2:1 picture in a square is 100 × 50, centred, and only that part is hit.
    image->type = Image::Type::Simple;
    image->sprite = &wide;
    image->preserveAspect = true;
    image->GetRectTransform()->sizeDelta = {100, 100};
    all = cells();
    // A simple image is one quad even though fillCenter is still false from above. That setting
    // has no effect on this type.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FLOAT_EQ(all[0].y0, 335);
    EXPECT_FLOAT_EQ(all[0].y1, 385);
    EXPECT_FLOAT_EQ(all[0].x0, 590);
    EXPECT_NE(Ui().Raycast({640, 380}), nullptr);
    // The square reaches up to y = 410, but the picture in it only spans 335 to 385. The point at
    // 395 is inside the rectangle and yet misses, because the hit test uses the fitted picture.
    EXPECT_EQ(Ui().Raycast({640, 395}), nullptr);
}

// A mouse and a finger end the same click differently: the mouse goes on hovering, the finger does
// not. The same button is used for both, so its click count runs on.
TEST_F(UiTest, AfterATapNothingStaysHovered) {
    int clicks = 0;
    Button* button = nullptr;
    Build([&](Scene& s) { button = &MakeButton(s, MakeCanvas(s), "button", {200, 200}, {100, 60}, &clicks); });
    // A mouse keeps hovering where it stopped.
    Click({200, 200});
    EXPECT_TRUE(button->IsHovered());
    MoveTo({600, 600});
    // A finger: the tap hovers, presses and clicks, and lifting it leaves nothing highlighted.
    Input::FeedTouch({0, {200, 200}, TouchPhase::Began});
    // Press runs the engine step, so the touch has to be fed before it. The same goes for the end
    // of the touch and Release below, so that each pair is seen in one frame.
    Press({200, 200});
    EXPECT_TRUE(button->IsHovered());
    Input::FeedTouch({0, {200, 200}, TouchPhase::Ended});
    Release({200, 200});
    // One click came from the mouse at the start and one from the tap. A tap handled both as a
    // touch and as a mouse press would make it three.
    EXPECT_EQ(clicks, 2);
    engine.Run(3);  // the pointer stays where the finger was
    EXPECT_FALSE(button->IsHovered());
    engine.Render();
    EXPECT_EQ(button->GetComponent<Image>()->StateTint(), button->colors.normal);
    // The new point is 5 pixels away and still on the button. The pointer has to move for hovering
    // to return, since the frames run above with it at rest left the button unhovered.
    MoveTo({205, 200});  // a mouse moving again hovers again
    EXPECT_TRUE(button->IsHovered());
}
