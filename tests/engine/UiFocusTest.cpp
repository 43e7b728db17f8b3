// The focus ring: the round Tab and Shift+Tab make through the controls on screen, the arrows'
// nearest neighbour, Enter pressing through the pointer's own path, and the ring moving on when a
// window comes over its control.
#include "UiFixture.h"

#include "engine/NavInput.h"
#include "engine/ui/Slider.h"

namespace {

using namespace uitest;

class UiFocusTest : public UiTest {
protected:
    // Two rows of buttons (the last one greyed) and a slider under them:
    //   A (200,600)   B (600,600)
    //   C (200,300)   D (600,300, not usable)
    //   volume (640,120)
    void SetUp() override {
        UiTest::SetUp();
        NavInput::Reset();
        Build([&](Scene& s) {
            GameObject& canvas = MakeCanvas(s);
            a = &MakeButton(s, canvas, "A", {200, 600}, {120, 60}, &clicks[0]);
            b = &MakeButton(s, canvas, "B", {600, 590}, {120, 60}, &clicks[1]);
            c = &MakeButton(s, canvas, "C", {200, 300}, {120, 60}, &clicks[2]);
            d = &MakeButton(s, canvas, "D", {600, 300}, {120, 60}, &clicks[3]);
            d->interactable = false;
            GameObject& o = MakeWidget(s, canvas, "volume", {640, 120}, {200, 20});
            o.AddComponent<Image>();
            slider = &o.AddComponent<Slider>();
        });
        engine.Step();
    }
    void Key(engine::Key k, bool shift = false) {
        if (shift) Input::FeedKey(engine::Key::Shift, true);
        Input::FeedKey(k, true);
        engine.Step();
        Input::FeedKey(k, false);
        if (shift) Input::FeedKey(engine::Key::Shift, false);
        engine.Step();
    }
    std::string Focused() { return Ui().Focused() != nullptr ? Ui().Focused()->gameObject().Name() : "none"; }

    Button* a = nullptr;
    Button* b = nullptr;
    Button* c = nullptr;
    Button* d = nullptr;
    Slider* slider = nullptr;
    int clicks[4] = {};
};

TEST_F(UiFocusTest, TabGoesRoundTheUsableControlsInReadingOrder) {
    EXPECT_EQ(Focused(), "none") << "no ring until a key is used";
    std::vector<std::string> round;
    for (int i = 0; i < 5; ++i) {
        Key(engine::Key::Tab);
        round.push_back(Focused());
    }
    // B sits a little lower than A but on the same row; D is greyed out and skipped.
    EXPECT_EQ(round, (std::vector<std::string>{"A", "B", "C", "volume", "A"}));
    Key(engine::Key::Tab, true);
    EXPECT_EQ(Focused(), "volume") << "Shift+Tab goes back round";
    Key(engine::Key::Tab, true);
    EXPECT_EQ(Focused(), "C");
}

TEST_F(UiFocusTest, ArrowsGoToTheNearestControlThatWay) {
    Key(engine::Key::Down);
    EXPECT_EQ(Focused(), "A") << "the first key only shows the ring, on the first control";
    struct Step {
        engine::Key key;
        const char* to;
    };
    const Step steps[] = {
        {engine::Key::Left, "A"},  // nothing that way: it stays
        {engine::Key::Right, "B"},
        {engine::Key::Left, "A"},
        {engine::Key::Down, "C"},       // D is greyed: the nearest usable one below is C
        {engine::Key::Down, "volume"},
        {engine::Key::Up, "B"},         // straight above beats nearer but far to the side
        {engine::Key::W, "B"},
        {engine::Key::A, "A"},
    };
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.to) << Input::KeyName(s.key);
    }
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 0) << "moving presses nothing";
}

TEST_F(UiFocusTest, EnterPressesTheFocusedControlAsATapWould) {
    Key(engine::Key::Tab);
    Key(engine::Key::Tab);
    ASSERT_EQ(Focused(), "B");
    Key(engine::Key::Return);
    engine.Step();
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0] + clicks[2] + clicks[3], 0);
    EXPECT_EQ(Focused(), "B") << "the keys' own tap does not hide the ring";
    Key(engine::Key::Space);
    engine.Step();
    EXPECT_EQ(clicks[1], 2);

    // A slider steps with left and right; Enter does not jump it to its middle.
    slider->SetValue(0.5f);
    Key(engine::Key::Tab);
    ASSERT_EQ(Focused(), "C");
    Key(engine::Key::Tab);
    ASSERT_EQ(Focused(), "volume");
    Key(engine::Key::Right);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f);
    Key(engine::Key::Left);
    Key(engine::Key::Left);
    EXPECT_NEAR(slider->Value(), 0.4f, 1e-5f);
    Key(engine::Key::Return);
    engine.Step();
    EXPECT_NEAR(slider->Value(), 0.4f, 1e-5f);
    EXPECT_EQ(Focused(), "volume");

    // The player's mouse takes the ring away.
    Input::FeedPointerPosition({1000, 100});
    engine.Step();
    EXPECT_EQ(Focused(), "none");
}

TEST_F(UiFocusTest, AWindowOverTheFocusedControlMovesTheRingToItsOwn) {
    Key(engine::Key::Tab);
    ASSERT_EQ(Focused(), "A");
    // A window on a canvas above: a blocker over the whole screen with one button.
    int closes = 0;
    GameObject& top = MakeCanvas(*engine.ActiveScene(), "Window");
    top.GetComponent<Canvas>()->sortingOrder = 10;
    MakeImage(*engine.ActiveScene(), top, "blocker", {640, 360}, {1280, 720}).color = Color(0, 0, 0, 0.5f);
    MakeButton(*engine.ActiveScene(), top, "Close", {640, 360}, {160, 60}, &closes);
    engine.Step();
    EXPECT_EQ(Focused(), "Close");
    Key(engine::Key::Tab);
    EXPECT_EQ(Focused(), "Close") << "the controls under the window can't be reached";
    Key(engine::Key::Return);
    engine.Step();
    EXPECT_EQ(closes, 1);
}

}  // namespace
