/*
 * Builds the debug window's object tree and ties its parts together. The DebugWindow component
 * sits on the canvas root; the log panel gives it the label for its text, and the strip's button
 * calls back into it. The root and its window come first because both helpers need them, then the
 * panel, then the strip, since the two are later reached by child index.
 */
#include "content/DebugPiece.h"

#include "content/UiKit.h"
#include "diagnostics/DebugWindow.h"
#include "diagnostics/FrameTimeDisplay.h"
#include "diagnostics/Timer.h"
#include "diagnostics/Trailer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// The strip sits at the bottom, clear of the debug counters down the left edge; the log panel on the
// right, between the pause buttons and the time bar.
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kStripAt{310, 24};
constexpr Vec2 kStripSize{560, 92};
constexpr Vec2 kPanelAt{-24, -170};
constexpr Vec2 kPanelSize{900, 640};
constexpr float kLogFontSize = 22;

// The title is centred at x 236 and 400 wide, so it starts at 36, in line with the text's left
// margin. Its box, 48 high and centred 46 down, ends at 70, just above the text's top margin of
// 74.
void BuildLogPanel(engine::Scene& s, GameObject& root, DebugWindow& window) {
    GameObject& p = UiKit::Widget(s, root, "Log Panel", kTopRight, kPanelAt, kPanelSize, kTopRight);
    UiKit::Picture(p, "campaign/panel", engine::Color::White());
    UiKit::Text(s, p, "Log Title", {0, 1}, {236, -46}, {400, 48}, "LOG", 32, TextAnchor::MiddleLeft, UiKit::kTitle);
    GameObject& text = s.CreateObject("Log Text", &p);
    text.AddComponent<engine::RectTransform>().Stretch(36, 30, 36, 74);
    auto& label = text.AddComponent<engine::Label>();
    label.fontSize = kLogFontSize;
    label.alignment = TextAnchor::LowerLeft;  // the newest line at the bottom
    label.richText = false;                   // messages show exactly as they were written
    label.color = UiKit::kInk;
    label.text = DebugWindow::kEmptyLog;
    window.myTextWindow = &label;
}

void BuildControls(engine::Scene& s, GameObject& root, DebugWindow& window) {
    GameObject& o = UiKit::Widget(s, root, "Debug Controls", kBottomLeft, kStripAt, kStripSize, kBottomLeft);
    UiKit::Picture(o, "campaign/panel", engine::Color::White());
    // The button keeps a handle, not a reference, so a press after the window is gone finds null
    // and does nothing.
    engine::Handle<DebugWindow> self = &window;
    UiKit::TextButton(s, o, "Toggle Log", {0, 0.5f}, {100, 2}, {160, 64}, "LOG", 28, UiKit::kGold, [self] {
        if (DebugWindow* w = self.Get()) w->ToggleWindowButton();
    });
    // The button spans x 20 to 180 and this label 190 to 550, inside the strip's 560.
    engine::Label& time = UiKit::Text(s, o, "Scene Time", {0, 0.5f}, {370, 0}, {360, 56}, "TIME: 0", 28,
                                      TextAnchor::MiddleLeft, UiKit::kInk);
    o.AddComponent<Timer>().timerText = &time;
}
}  // namespace

DebugWindow& DebugPiece::Build(engine::Scene& s) {
    GameObject& root = UiKit::ScreenCanvas(s, "Debug Window", kOrder);
    auto& window = root.AddComponent<DebugWindow>();
    BuildLogPanel(s, root, window);  // child 0
    BuildControls(s, root, window);  // child 1
    root.AddComponent<FrameTimeDisplay>();
    root.AddComponent<Trailer>();
    // The indexes follow the order of the two build calls, so a child added before them would
    // shift which objects start hidden. The root stays active, and with it the components on it.
    root.transform().GetChild(0)->gameObject().SetActive(false);
    root.transform().GetChild(1)->gameObject().SetActive(false);
    return window;
}

}  // namespace kivalor
