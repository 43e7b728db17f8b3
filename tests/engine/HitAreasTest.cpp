// Where a finger presses: each control's rectangle is the bounds of the pictures whose presses reach
// it, cut by its scroll area; controls a press cannot reach (hidden, covered, scrolled away) are
// left out; a sheet over the whole window is told apart; the page gets them in CSS pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/BoxCollider.h"
#include "engine/ui/HitAreas.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "tests/engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

const HitArea* Named(const std::vector<HitArea>& areas, const std::string& name) {
    for (const HitArea& a : areas) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

void ExpectRect(const HitArea* a, Rect expected, const std::string& what) {
    ASSERT_NE(a, nullptr) << what << " is not listed";
    EXPECT_NEAR(a->screen.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(a->screen.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(a->screen.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(a->screen.height, expected.height, 1e-3f) << what;
}

}  // namespace

TEST_F(UiTest, HitAreasAreThePicturesThatTakeEachControlsPresses) {
    Build([](Scene& s) {
        GameObject& canvas = MakeCanvas(s);
        // A slider: its groove and its taller handle at the right end take its presses together.
        GameObject& slider = MakeWidget(s, canvas, "Volume", {300, 100}, {200, 20});
        slider.AddComponent<Image>();
        slider.AddComponent<Slider>();
        MakeImage(s, slider, "Knob", {200, 10}, {40, 40});
        // A small button with a clear picture around it a fingertip wide; its words take nothing.
        Button& small = MakeButton(s, canvas, "Small", {600, 100}, {40, 30}, nullptr, "Go");
        MakeImage(s, small.gameObject(), "Small Touch", {20, 15}, {60, 60}).color = Color::Transparent();
        // Left out: a hidden button, one under a picture, one scrolled out of its area.
        MakeButton(s, canvas, "Hidden", {900, 100}, {80, 80}).gameObject().SetActive(false);
        MakeButton(s, canvas, "Covered", {900, 300}, {80, 80});
        MakeImage(s, canvas, "Card Over It", {900, 300}, {120, 120});
        // A list in a 200 × 100 area: the button across its bottom edge is cut there; the one
        // below is out of sight.
        GameObject& view = MakeWidget(s, canvas, "List", {300, 500}, {200, 100});
        view.AddComponent<Image>().color = Color::Transparent();
        auto& scroll = view.AddComponent<ScrollArea>();
        GameObject& content = s.CreateObject("Rows", &view);
        auto& rows = content.AddComponent<RectTransform>();
        rows.Stretch();
        scroll.content = rows;
        MakeButton(s, content, "Row 1", {100, 0}, {160, 60});
        MakeButton(s, content, "Row 2", {100, -80}, {160, 60});
        // Listed though it cannot be pressed now, as the player sees it.
        MakeButton(s, canvas, "Locked", {1100, 100}, {80, 80}).interactable = false;
    });
    engine.Step();
    std::vector<HitArea> areas = HitAreas::Widgets();
    ExpectRect(Named(areas, "Volume"), {200, 80, 220, 40}, "the slider");
    EXPECT_EQ(Named(areas, "Volume")->type, "slider");
    ExpectRect(Named(areas, "Small"), {570, 70, 60, 60}, "the small button");
    EXPECT_EQ(Named(areas, "Small")->caption, "Go");
    EXPECT_EQ(Named(areas, "Hidden"), nullptr);
    EXPECT_EQ(Named(areas, "Covered"), nullptr) << "a picture lies over its middle";
    ExpectRect(Named(areas, "Row 1"), {220, 450, 160, 30}, "the row across the area's edge");
    EXPECT_EQ(Named(areas, "Row 2"), nullptr) << "scrolled out of sight";
    ASSERT_NE(Named(areas, "Locked"), nullptr);
    EXPECT_FALSE(Named(areas, "Locked")->interactable);
    EXPECT_TRUE(Named(areas, "Small")->interactable);
    for (const HitArea& a : areas) EXPECT_FALSE(a.fillsWindow) << a.name;
}

TEST_F(UiTest, HitAreasGoToThePageInCssPixelsWithTheSheetAndTheCollidersOnScreen) {
    Screen::SetSize(1600, 800);  // a page of 800 × 400 CSS pixels at two pixels each
    Build([](Scene& s) {
        GameObject& canvas = MakeCanvas(s, "Canvas", {1600, 800});
        MakeButton(s, canvas, "Say \"hi\"", {200, 150}, {200, 100});
        GameObject& sheetCanvas = MakeCanvas(s, "Over", {1600, 800});
        sheetCanvas.GetComponent<Canvas>()->sortingOrder = 5;
        Button& sheet = MakeButton(s, sheetCanvas, "Sheet", {800, 400}, {1600, 800});
        sheet.GetComponent<Image>()->color = Color::Transparent();
        GameObject& field = s.CreateObject("Field");
        field.transform().SetPosition({0, 0, 0});
        field.AddComponent<BoxCollider>(Vec2{2, 1});
        GameObject& far = s.CreateObject("Far Away");
        far.transform().SetPosition({500, 0, 0});
        far.AddComponent<BoxCollider>(Vec2{1, 1});
    });
    engine.Step();
    std::vector<HitArea> widgets = HitAreas::Widgets();
    ASSERT_NE(Named(widgets, "Sheet"), nullptr);
    EXPECT_TRUE(Named(widgets, "Sheet")->fillsWindow);
    EXPECT_EQ(Named(widgets, "Say \"hi\""), nullptr) << "the sheet lies over it";

    std::vector<HitArea> colliders = HitAreas::Colliders();
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0].name, "Field");
    EXPECT_EQ(colliders[0].type, "collider");

    std::string json = HitAreas::Json(2);
    EXPECT_NE(json.find("\"width\":800.0,\"height\":400.0"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"name\":\"Sheet\",\"caption\":\"\",\"type\":\"button\",\"interactable\":true,"
                        "\"fillsWindow\":true,\"x\":0.0,\"y\":0.0,\"w\":800.0,\"h\":400.0}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"colliders\":[{\"name\":\"Field\""), std::string::npos) << json;
}

TEST_F(UiTest, HitAreasWriteNamesAsJsonStrings) {
    Screen::SetSize(1280, 720);
    Build([](Scene& s) {
        GameObject& canvas = MakeCanvas(s);
        MakeButton(s, canvas, "Say \"hi\"\\\n", {100, 620}, {100, 100});
    });
    engine.Step();
    std::string json = HitAreas::Json(1);
    // Window pixels from the bottom become CSS pixels from the top.
    EXPECT_NE(json.find("{\"name\":\"Say \\\"hi\\\"\\\\\\u000a\",\"caption\":\"\",\"type\":\"button\","
                        "\"interactable\":true,\"fillsWindow\":false,\"x\":50.0,\"y\":50.0,\"w\":100.0,\"h\":100.0}"),
              std::string::npos)
        << json;
}
