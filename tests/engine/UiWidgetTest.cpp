// The interface's controls: sliders, toggles, drop-downs and scroll areas, driven by the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RenderSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// A 200 × 20 slider centred at (640, 360): x 540 is 0, x 740 is 1.
struct SliderParts {
    // Stays null until MakeSlider runs; the scene's objects own the components, and these pointers
    // just refer to them.
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    // Values passed to onValueChanged, oldest first, so a test can check both what was reported
    // and how often.
    std::vector<float> heard;
};

// The listener added at the end keeps a reference to parts, so parts must stay alive and at the
// same address for as long as the slider can report a change. The tests declare it before Build
// for that reason.
void MakeSlider(Scene& s, GameObject& canvas, SliderParts& parts) {
    GameObject& o = MakeWidget(s, canvas, "volume", {640, 360}, {200, 20});
    o.AddComponent<Image>();
    parts.slider = &o.AddComponent<Slider>();
    GameObject& fill = s.CreateObject("fill", &o);
    parts.fill = &fill.AddComponent<RectTransform>();
    parts.fill->Stretch();
    // The fill's picture lies over the bar; left out of raycasts, it cannot take a press meant for
    // the slider's own image.
    fill.AddComponent<Image>().raycastTarget = false;
    GameObject& handle = s.CreateObject("handle", &o);
    parts.handle = &handle.AddComponent<RectTransform>();
    // Anchored to a point on the bar's left edge with no offset, so moving the anchor's x from 0
    // to 1 carries the handle from one end of the bar to the other.
    parts.handle->Place({0, 0.5f}, {0, 0}, {10, 30});
    parts.slider->fillRect = parts.fill;
    parts.slider->handleRect = parts.handle;
    parts.slider->onValueChanged.Add([&parts](float v) { parts.heard.push_back(v); });
}

}  // namespace

TEST_F(UiTest, SliderFollowsThePressAndTheDrag) {
    SliderParts parts;
    Build([&](Scene& s) { MakeSlider(s, MakeCanvas(s), parts); });
    // The value is the distance along the bar: (590 - 540) / 200 = 0.25.
    Press({590, 360});
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.25f);
    MoveTo({595, 362});  // the handle moves with the first pixel, no drag threshold
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.275f);
    // (690 - 540) / 200 = 0.75; the y of 500 plays no part once the drag is on.
    MoveTo({690, 500});  // off the bar vertically: still measured along it
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.75f);
    MoveTo({900, 360});
    EXPECT_FLOAT_EQ(parts.slider->Value(), 1.0f);  // clamped
    // Still past the end, so the value stays at 1 and this move adds nothing to heard.
    MoveTo({950, 360});
    Release({950, 360});
    MoveTo({600, 360});  // released: moving does nothing
    EXPECT_FLOAT_EQ(parts.slider->Value(), 1.0f);
    EXPECT_EQ(parts.heard, (std::vector<float>{0.25f, 0.275f, 0.75f, 1.0f}));  // once per change
    // The value is shown through anchors: the fill's right anchor and the handle's anchor both sit
    // at 1, which puts the fill's right edge at 540 + 200 = 740.
    EXPECT_FLOAT_EQ(parts.fill->anchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(parts.handle->anchorMin.x, 1.0f);
    EXPECT_NEAR(parts.fill->ScreenBounds().XMax(), 740, 1e-3f);
}

TEST_F(UiTest, SliderValuesFromCodeAreClampedAndNumbersOnly) {
    SliderParts parts;
    Build([&](Scene& s) { MakeSlider(s, MakeCanvas(s), parts); });
    struct Case {
        float set;
        float value;
        bool heard;
    };
    // The cases run in order on one slider, so each starts from the value the one before it left.
    // The repeated 0.5 is no change and goes unheard, 2 and -3 are clamped to 1 and 0 and are
    // heard, and NaN leaves that last 0 in place silently.
    const std::vector<Case> cases = {
        {0.5f, 0.5f, true}, {0.5f, 0.5f, false}, {2, 1, true}, {-3, 0, true}, {std::nanf(""), 0, false},
    };
    for (const Case& c : cases) {
        parts.heard.clear();
        parts.slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(parts.slider->Value(), c.value) << c.set;
        EXPECT_EQ(!parts.heard.empty(), c.heard) << c.set;
    }
    parts.heard.clear();
    // Skips the listeners but still moves the fill, so the picture cannot lag behind a value set
    // from code.
    parts.slider->SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.4f);
    EXPECT_FLOAT_EQ(parts.fill->anchorMax.x, 0.4f);
    EXPECT_TRUE(parts.heard.empty());
}

TEST_F(UiTest, DisplayOnlyAndDisabledSlidersIgnoreThePointer) {
    struct Case {
        const char* what;
        bool displayOnly;
        bool interactable;
        Selectable::State look;
    };
    // Each case builds a fresh scene. Both flags stop the pointer, but a display-only slider keeps
    // its normal look while one that is not interactable takes the disabled colour.
    for (Case c : {Case{"display only (a health bar)", true, true, Selectable::State::Normal},
                   Case{"not interactable", false, false, Selectable::State::Disabled}}) {
        SliderParts parts;
        Build([&](Scene& s) { MakeSlider(s, MakeCanvas(s), parts); });
        parts.slider->displayOnly = c.displayOnly;
        parts.slider->interactable = c.interactable;
        // The pointer's positions would give 0.1 at x 560 and 0.8 at x 700, so any reaction to it
        // would show as a departure from 0.6.
        parts.slider->SetValueWithoutNotify(0.6f);
        Press({560, 360});
        MoveTo({700, 360});
        Release({700, 360});
        EXPECT_FLOAT_EQ(parts.slider->Value(), 0.6f) << c.what;
        EXPECT_TRUE(parts.heard.empty()) << c.what;
        engine.Render();
        Color tint = parts.slider->GetComponent<Image>()->StateTint();
        EXPECT_EQ(tint,
                  c.look == Selectable::State::Normal ? parts.slider->colors.normal : parts.slider->colors.disabled)
            << c.what;
    }
}

// Scripted input's `button NAME` reaches a switch by its object's name; FindButton stays with buttons.
TEST_F(UiTest, FindControlFindsASwitchByNameWhereFindButtonSeesNone) {
    Build([&](Scene& s) {
        GameObject& canvas = MakeCanvas(s);
        GameObject& box = MakeWidget(s, canvas, "Reduced Motion", {300, 300}, {40, 40});
        box.AddComponent<Image>();
        box.AddComponent<Toggle>();
        GameObject& off = MakeWidget(s, canvas, "Locked Switch", {400, 300}, {40, 40});
        off.AddComponent<Image>();
        off.AddComponent<Toggle>().interactable = false;
    });
    EXPECT_EQ(Ui().FindButton("Reduced Motion"), nullptr);
    Selectable* found = Ui().FindControl("Reduced Motion");
    ASSERT_NE(found, nullptr);
    // FindControl returns the common base type, so the cast confirms that the match really is the
    // switch.
    EXPECT_NE(dynamic_cast<Toggle*>(found), nullptr);
    EXPECT_EQ(Ui().FindControl("Locked Switch"), nullptr) << "not interactable";
    EXPECT_EQ(Ui().FindControl("Nothing"), nullptr);
}

TEST_F(UiTest, ToggleFlipsOnEachClickAndShowsItsCheckmark) {
    Toggle* toggle = nullptr;
    Image* mark = nullptr;
    std::vector<bool> heard;
    Build([&](Scene& s) {
        GameObject& box = MakeWidget(s, MakeCanvas(s), "showEnemyLife", {300, 300}, {40, 40});
        box.AddComponent<Image>();
        toggle = &box.AddComponent<Toggle>();
        mark = &MakeImage(s, box, "check", {20, 20}, {30, 30});
        toggle->checkmark = mark;
        toggle->onValueChanged.Add([&heard](bool on) { heard.push_back(on); });
    });
    // Sets a known starting state without an entry in heard, which must end up holding nothing but
    // the clicks.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->Enabled());
    Click({300, 300});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->Enabled());
    Click({305, 295});  // on the checkmark: it belongs to the toggle
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->Enabled());
    Press({300, 300});
    Release({600, 600});  // released elsewhere: no flip
    toggle->interactable = false;
    Click({300, 300});
    EXPECT_FALSE(toggle->IsOn());
    // Code can still set a switch that is not interactable, and its checkmark follows.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->Enabled());
    // Two entries for the two completed clicks; the release elsewhere, the click while not
    // interactable and the silent sets add none.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

namespace {

// A drop-down of two languages centred at (640, 500), 200 × 40, with a button below it where the
// list opens and another far away.
struct DropdownScene {
    Dropdown* dropdown = nullptr;
    Label* caption = nullptr;
    std::vector<int> heard;
    int underneathClicks = 0;
    int farClicks = 0;

    // The listener captures this and the buttons receive the counters' addresses, so the struct
    // must not be copied or moved once Make has run.
    void Make(Scene& s) {
        GameObject& canvas = MakeCanvas(s);
        // Covers y 370..470, overlapping the open list at 400..480, so a click that passed through
        // the list would be counted here.
        MakeButton(s, canvas, "underneath", {640, 420}, {300, 100}, &underneathClicks);
        MakeButton(s, canvas, "far", {100, 100}, {100, 100}, &farClicks);
        GameObject& o = MakeWidget(s, canvas, "language", {640, 500}, {200, 40});
        o.AddComponent<Image>();
        dropdown = &o.AddComponent<Dropdown>();
        dropdown->options = {"English", "Português"};
        GameObject& text = s.CreateObject("caption", &o);
        text.AddComponent<RectTransform>().Stretch();
        caption = &text.AddComponent<Label>();
        dropdown->captionText = caption;
        // Comes after options and captionText are set, so the caption can show "English" from the
        // start; the silent call keeps heard empty.
        dropdown->SetValueWithoutNotify(0);
        dropdown->onValueChanged.Add([this](int v) { heard.push_back(v); });
    }
};

}  // namespace

TEST_F(UiTest, DropdownOpensOverOtherWidgetsAndClosesOnAPick) {
    DropdownScene d;
    Build([&](Scene& s) { d.Make(s); });
    EXPECT_EQ(d.caption->text, "English");
    Click({640, 500});
    ASSERT_TRUE(d.dropdown->IsOpen());
    // Lets a frame pass between opening the list and hit-testing it.
    engine.Step();
    // The list hangs under the drop-down: English 440..480, Português 400..440.
    Graphic* top = Ui().Raycast({640, 420});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().Name(), "Item 1: Português");
    std::vector<std::string> captions;
    // The search starts at the list object, so the drop-down's own caption is not among the
    // labels: one per option, in the order of options.
    for (Label* l : d.dropdown->ListObject()->GetComponentsInChildren<Label>()) captions.push_back(l->text);
    EXPECT_EQ(captions, (std::vector<std::string>{"English", "Português"}));

    // This point lies in item 1 (400..440) and also within the button underneath, so the same
    // click tests the pick and that it goes no further.
    Click({640, 420});
    EXPECT_FALSE(d.dropdown->IsOpen());
    EXPECT_EQ(d.dropdown->Value(), 1);
    EXPECT_EQ(d.caption->text, "Português");
    EXPECT_EQ(d.heard, std::vector<int>{1});
    EXPECT_EQ(d.underneathClicks, 0);  // the pick did not fall through to the button below
    engine.Step();
    Click({640, 420});  // closed: the button below is reachable again
    EXPECT_EQ(d.underneathClicks, 1);
}

TEST_F(UiTest, DropdownClosesOnAClickOutsideThatGoesNoFurther) {
    struct Case {
        const char* what;
        Vec2 at;
    };
    // A click on the drop-down itself while it is open must close it and not open it again; a
    // click on another button must close the list without pressing that button.
    for (Case c : {Case{"far away, on another button", {100, 100}}, Case{"on the drop-down itself", {640, 500}}}) {
        DropdownScene d;
        Build([&](Scene& s) { d.Make(s); });
        Click({640, 500});
        engine.Step();
        ASSERT_TRUE(d.dropdown->IsOpen()) << c.what;
        Click(c.at);
        EXPECT_FALSE(d.dropdown->IsOpen()) << c.what;
        EXPECT_EQ(d.dropdown->Value(), 0) << c.what;
        EXPECT_TRUE(d.heard.empty()) << c.what;
        EXPECT_EQ(d.farClicks, 0) << c.what;
        engine.Step();
        // Once closed, the list no longer takes hits and the button it covered is on top again.
        EXPECT_EQ(Ui().Raycast({640, 420})->gameObject().Name(), "underneath") << c.what;
    }
}

TEST_F(UiTest, DropdownNearTheBottomOpensUpwards) {
    DropdownScene d;
    Build([&](Scene& s) { d.Make(s); });
    // Moved before the click, since the side is chosen for where the drop-down stands when it
    // opens. Two 40-high items need 80 units: below it they would reach 10 - 80 = -70, so they go
    // above, from 50 to 130.
    d.dropdown->GetComponent<RectTransform>()->anchoredPosition = {640, 30};  // 10..50: no room below
    Click({640, 30});
    engine.Step();
    ASSERT_TRUE(d.dropdown->IsOpen());
    // Over it, still read top to bottom: English 90..130, Português 50..90.
    EXPECT_EQ(Ui().Raycast({640, 110})->gameObject().Name(), "Item 0: English");
    EXPECT_EQ(Ui().Raycast({640, 70})->gameObject().Name(), "Item 1: Português");
}

namespace {

// A 300 × 200 window centred at (640, 360) (x 490..790, y 260..460) onto five 100-high rows of
// buttons (500 high): rows 0 and 1 show at first, centred at y 410 and 310.
struct ScrollScene {
    ScrollArea* area = nullptr;
    RectTransform* content = nullptr;
    // Sized before any button is made, because each button gets the address of its own element;
    // growing the vector later would leave those addresses dangling.
    std::vector<int> clicks = std::vector<int>(5, 0);

    void Make(Scene& s) {
        GameObject& view = MakeWidget(s, MakeCanvas(s), "days", {640, 360}, {300, 200});
        view.AddComponent<Image>();
        area = &view.AddComponent<ScrollArea>();
        GameObject& list = s.CreateObject("content", &view);
        content = &list.AddComponent<RectTransform>();
        // Anchored across the window's top edge with the pivot at its own top: the width follows
        // the window, and the 500 units of height hang down from y 460 to -40.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 500};
        area->content = content;
        for (int i = 0; i < 5; ++i) {
            Button& b = MakeButton(s, list, "Day " + std::to_string(i + 1), {0, 0}, {200, 80}, &clicks[i]);
            // Replaces the position given to MakeButton. Row i is centred 50 + 100 * i below the
            // content's top, so the third one (i = 2) sits at 460 - 250 = 210. Rows are 80 high,
            // which leaves gaps of 20 between them.
            b.GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -50.0f - 100.0f * i}, {200, 80});
        }
    }
};

}  // namespace

TEST_F(UiTest, ScrollAreaClipsWhatLiesOutsideIt) {
    ScrollScene sc;
    Build([&](Scene& s) { sc.Make(s); });
    struct Case {
        Vec2 at;
        const char* hit;  // null: nothing
    };
    // Day 2 covers 270..350, so y 265 falls in the gap under it yet still inside the window, whose
    // own image takes the hit. At y 210 the point is on Day 3 but below the window's edge at 260.
    const std::vector<Case> cases = {
        {{640, 410}, "Day 1"},
        {{640, 310}, "Day 2"},
        {{640, 265}, "days"},   // the window's own picture
        {{640, 210}, nullptr},  // Day 3, cut off
    };
    for (const Case& c : cases) {
        Graphic* g = Ui().Raycast(c.at);
        EXPECT_EQ(g != nullptr ? g->gameObject().Name() : "(none)", c.hit != nullptr ? c.hit : "(none)") << c.at.y;
    }
    // Looking up a button by name respects the clipping too: Day 3 lies wholly outside the window
    // and is not found, while Day 2 is.
    EXPECT_EQ(Ui().FindButton("Day 3"), nullptr);
    ASSERT_NE(Ui().FindButton("Day 2"), nullptr);
    Click({640, 210});
    EXPECT_EQ(sc.clicks[2], 0);

    // Drawn clipped to the window in screen pixels; the window itself is not clipped.
    engine.Render();
    const DrawList& frame = engine.GetSystem<RenderSystem>()->LastFrame();
    int clipped = 0;
    for (const DrawItem& item : frame.items) {
        if (item.space != DrawItem::Space::Screen) continue;
        if (item.clipped) {
            ++clipped;
            EXPECT_EQ(item.clip, Rect(490, 260, 300, 200));
        }
    }
    // The five rows' images carry the clip rectangle, including the rows that lie entirely outside
    // it; the sixth item is the window's own image.
    EXPECT_EQ(clipped, 5);
    EXPECT_EQ(frame.items.size(), 6u);
}

TEST_F(UiTest, ScrollAreaScrollsByDragAndWheelWithinItsContent) {
    ScrollScene sc;
    Build([&](Scene& s) { sc.Make(s); });
    // Content height less window height: 500 - 200 = 300. Position 1 is the top of the list and 0
    // the bottom.
    EXPECT_FLOAT_EQ(sc.area->ScrollRange(), 300);
    EXPECT_FLOAT_EQ(sc.area->VerticalPosition(), 1);
    // A drag that starts on a button scrolls the list; the button is not clicked.
    Press({640, 310});
    // The first step is just 5 px, yet the list ends up moved by the whole 100, so distance
    // covered before the drag is recognised must not be lost.
    MoveTo({640, 315});
    MoveTo({640, 360});
    MoveTo({640, 410});
    Release({640, 410});
    EXPECT_EQ(sc.clicks[1], 0);
    EXPECT_EQ(Ui().Raycast({640, 310})->gameObject().Name(), "Day 3");  // moved up by the full 100 px
    // Day 2 now covers 370..450 and Day 1 starts at 470, so y 455 hits the gap between them.
    EXPECT_EQ(Ui().Raycast({640, 455})->gameObject().Name(), "days");   // Day 1 is above the window now
    // Never past the bottom.
    Press({640, 300});
    // A pull of 400 px with 200 left to scroll stops at the full range of 300. Day 5, 450 below
    // the content's top, is then at 460 - 450 + 300 = 310.
    MoveTo({640, 700});
    Release({640, 700});
    EXPECT_FLOAT_EQ(sc.area->VerticalPosition(), 0);
    EXPECT_EQ(Ui().Raycast({640, 310})->gameObject().Name(), "Day 5");
    // The wheel: a step away from the player shows the rows above, 40 units a step.
    Wheel({640, 360}, 1);
    // One step takes the scrolled distance from 300 to 260, a position of about 0.133.
    EXPECT_NEAR(sc.area->VerticalPosition(), 1 - 260.0f / 300, 1e-5f);
    // Twenty steps would be 800 units, far more than the 260 left, so the position stops at 1.
    Wheel({640, 360}, 20);
    EXPECT_FLOAT_EQ(sc.area->VerticalPosition(), 1);
    Wheel({100, 100}, -3);  // not over the area: nothing
    EXPECT_FLOAT_EQ(sc.area->VerticalPosition(), 1);
    // A tap without movement still clicks.
    Click({640, 410});
    EXPECT_EQ(sc.clicks[0], 1);
    sc.area->SetVerticalPosition(0.5f);
    // Half the range is 150 scrolled, which puts Day 4's centre at 460 - 350 + 150 = 260. That is
    // exactly the window's lower edge, so the edge itself has to count as inside.
    EXPECT_EQ(Ui().Raycast({640, 460 - 150 - 50})->gameObject().Name(), "Day 4");
}

TEST_F(UiTest, CopiesOfLiveWidgetsStartUntouchedAndClosed) {
    DropdownScene d;
    Button* button = nullptr;
    GameObject* canvas = nullptr;
    Build([&](Scene& s) {
        d.Make(s);
        canvas = s.Find("Canvas");
        button = &MakeButton(s, *canvas, "held", {1000, 600}, {100, 50});
    });
    Scene& scene = *engine.ActiveScene();
    Press({1000, 600});
    ASSERT_TRUE(button->IsPressed());
    // Copied in the middle of a press: being held belongs to the live button and must not pass to
    // the copy, which no pointer is holding.
    GameObject& buttonCopy = scene.Instantiate(button->gameObject(), canvas);
    EXPECT_FALSE(buttonCopy.GetComponent<Button>()->IsPressed());
    // Ends the press before the drop-down is clicked.
    Release({1000, 600});

    Click({640, 500});
    ASSERT_TRUE(d.dropdown->IsOpen());
    // Copied while its list is open: the copy starts closed but keeps the configured options.
    GameObject& dropdownCopy = scene.Instantiate(d.dropdown->gameObject(), canvas);
    EXPECT_FALSE(dropdownCopy.GetComponent<Dropdown>()->IsOpen());
    EXPECT_EQ(dropdownCopy.GetComponent<Dropdown>()->options, d.dropdown->options);
}

TEST_F(UiTest, DropdownListStaysWithItWhenTheWindowChangesSize) {
    DropdownScene d;
    Build([&](Scene& s) { d.Make(s); });
    RectTransform* own = d.dropdown->GetComponent<RectTransform>();
    own->Place({0.5f, 0.5f}, {0, 140}, {200, 40});  // the canvas's centre and up: moves with the window
    Click(own->ScreenCenter());
    ASSERT_TRUE(d.dropdown->IsOpen());
    // The list is opened once and stays open through all three sizes, so it has to follow the
    // drop-down and not keep the place it was opened at.
    for (Vec2 window : {Vec2{1280, 1024}, Vec2{844, 390}, Vec2{1920, 1080}}) {
        Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        // A frame is rendered at the new size before either rectangle is measured.
        engine.Render();
        Rect box = own->ScreenBounds();
        Rect list = d.dropdown->ListObject()->GetComponent<RectTransform>()->ScreenBounds();
        EXPECT_NEAR(list.x, box.x, 1e-2f) << window.x;
        EXPECT_NEAR(list.width, box.width, 1e-2f) << window.x;
        // Either side is accepted, as the room below differs from size to size, but the list must
        // touch the drop-down: its top meets the box's bottom edge, or its bottom meets the box's
        // top.
        if (list.YMax() <= box.y + 1e-2f) {
            EXPECT_NEAR(list.YMax(), box.y, 1e-2f) << window.x;  // under it
        } else {
            EXPECT_NEAR(list.y, box.YMax(), 1e-2f) << window.x;  // over it
        }
    }
}
