// A widget squeezed to nothing (a closed panel scaled to 0 on an axis) covers no point: the
// widgets behind it still take their presses, and it takes none itself.
#include "tests/engine/UiFixture.h"

namespace uitest {
namespace {

TEST_F(UiTest, APanelScaledToNothingTakesNoPress) {
    struct Case {
        Vec3 panelScale;
        bool behindGetsIt;
    };
    const Case cases[] = {
        {{1, 1, 1}, false},  // a panel in front takes the press
        {{0, 0, 1}, true},
        {{0, 1, 1}, true},
        {{1, 0, 1}, true},
    };
    for (const Case& c : cases) {
        int behind = 0;
        int inPanel = 0;
        Button* panelButton = nullptr;
        Build([&](Scene& s) {
            GameObject& canvas = MakeCanvas(s);
            MakeButton(s, canvas, "Behind", {300, 300}, {400, 400}, &behind);
            GameObject& panel = MakeImage(s, canvas, "Panel", {300, 300}, {300, 300}).gameObject();
            panel.transform().SetLocalScale(c.panelScale);
            panelButton = &MakeButton(s, panel, "In Panel", {150, 40}, {120, 40}, &inPanel);
        });
        Click({300, 300});
        EXPECT_EQ(behind, c.behindGetsIt ? 1 : 0) << c.panelScale.x << " " << c.panelScale.y;
        EXPECT_EQ(Ui().Raycast({300, 300}) == nullptr, false);
        // The panel's own button is where its pivot squeezed it to, and is never found there.
        EXPECT_EQ(Ui().FindButton("In Panel") != nullptr, !c.behindGetsIt) << c.panelScale.x << " " << c.panelScale.y;
        EXPECT_EQ(inPanel, 0);
        (void)panelButton;
    }
}

}  // namespace
}  // namespace uitest
