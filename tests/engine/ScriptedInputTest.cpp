// Scripted input files: what they accept, what they refuse (with the line), and what they feed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ScriptedInput.h"
#include "engine/Trace.h"

using namespace engine;

TEST(ScriptedInputTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    using namespace std::string_literals;
    // text is a std::string, as two cases hold a NUL byte that a plain C string would end at; the
    // s suffix keeps the full length.
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"1 jump 2 3", "1: unknown action 'jump'"},
        {"# fine\nx click 1 2", "2: 'x' is not a time in seconds"},
        {"1 click 1", "1: click needs X Y in world units"},
        {"1 drag 1 2 3 4", "1: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"1 key Hyper", "1: key needs a key name such as Escape, Space, Return, Tab, Left, F11, KP_Add, KP_0, A-Z or 0-9, or keys held together such as Shift+Tab"},
        {"1 key Shift+", "1: key needs a key name such as Escape, Space, Return, Tab, Left, F11, KP_Add, KP_0, A-Z or 0-9, or keys held together such as Shift+Tab"},
        {"1 key Shift+Hyper", "1: key needs a key name such as Escape, Space, Return, Tab, Left, F11, KP_Add, KP_0, A-Z or 0-9, or keys held together such as Shift+Tab"},
        {"1 click 1 2 3", "1: unexpected '3' after click"},
        {"-1 click 1 2", "1: '-1' is not a time in seconds"},
        {"1 button", "1: button needs a text"},
        {"1 tap 1\0x 1"s, "1: a NUL byte: a script is plain text"},
        {"1\0 click 1 2"s, "1: a NUL byte: a script is plain text"},
        {"0.5 drag 1 1 9 5 100000000", "1: a drag of 100000000 seconds outlasts any run (30 minutes at most)"},
        {"0.5 drag 1 1 9 5 1800.5", "1: a drag of 1800 seconds outlasts any run (30 minutes at most)"},
    };
    for (const Case& c : cases) {
        ScriptedInput script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    ScriptedInput ok;
    std::string error;
    EXPECT_TRUE(
        ok.Parse("# a day\n\n0.5 click 3 2  # a square\n0.1 key KP_Add\n2 type 12\n3 button Next\n"
                 "4 drag 1 1 9 5 1800",
                 error));
    // Five events, as the comment and blank lines make none. The key at 0.1 is written after the
    // click at 0.5 and yet comes first.
    ASSERT_EQ(ok.Events().size(), 5u);
    EXPECT_EQ(ok.Events()[0].action, ScriptedInput::Action::Key) << "events are kept in time order";
}

TEST(ScriptedInputTest, AClickIsADownThenAnUpOnTheNextFrame_AtTheWorldPoint) {
    Engine engine{Engine::Bare{}};
    // The script gives world units and the check reads them back through Camera::Main(), so there
    // must be a camera object with the MainCamera tag.
    engine.LoadSceneNow(1, "t", [](Scene& s) {
        auto& cam = s.CreateObject("cam");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({6, 3.375f, -10});
        cam.AddComponent<Camera>();
    });
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.Parse("0 click 3 2", error));
    // Feed goes before Step: it hands over the input that the coming frame is to see.
    script.Feed(0);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kLeft));
    Vec3 world = Camera::Main()->ScreenToWorldPoint(Input::PointerPosition());
    EXPECT_NEAR(world.x, 3, 1e-3);
    EXPECT_NEAR(world.y, 2, 1e-3);
    // One sixtieth of a second later is the next frame, where the release falls due; the script
    // counts as finished once that is fed.
    script.Feed(1.0 / 60);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::kLeft));
    EXPECT_TRUE(script.Finished());
}

// A drag presses at its start, moves one step along its line each frame (SECONDS × 60 of them) and
// releases on the frame after the last.
TEST(ScriptedInputTest, ADragStepsAlongItsLineFrameByFrameThenReleases) {
    Engine engine{Engine::Bare{}};
    engine.LoadSceneNow(1, "t", [](Scene& s) {
        auto& cam = s.CreateObject("cam");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({6, 3.375f, -10});
        cam.AddComponent<Camera>();
    });
    ScriptedInput script;
    std::string error;
    // 0.1 s at 60 frames a second makes 6 steps: press on frame 0, the end point on frame 6,
    // release on frame 7.
    ASSERT_TRUE(script.Parse("0 drag 1 1 9 5 0.1", error));
    auto world = [] { return Camera::Main()->ScreenToWorldPoint(Input::PointerPosition()); };
    for (int frame = 0; frame <= 7; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        script.Feed(frame / 60.0);
        engine.Step();
        // The part of the line covered, held at 1 after frame 6. Frame 3 gives 0.5 and so the
        // point (1 + 4, 1 + 2) = (5, 3); the release on frame 7 stays at (9, 5).
        const float t = static_cast<float>(std::min(frame, 6)) / 6;
        EXPECT_NEAR(world().x, 1 + 8 * t, 1e-3);
        EXPECT_NEAR(world().y, 1 + 4 * t, 1e-3);
        EXPECT_EQ(Input::GetMouseButtonDown(Input::kLeft), frame == 0);
        EXPECT_EQ(Input::GetMouseButton(Input::kLeft), frame < 7);
        EXPECT_EQ(script.Finished(), frame == 7);
    }
}

TEST(TraceTest, EventsAreOneJsonObjectPerLine) {
    Engine engine{Engine::Bare{}};
    Trace::SetCapture(true);
    Trace::ClearCaptured();
    engine.Step();
    Trace::Event("spawn", {{"template", "soldier"}, {"name", "soldier \"1\""}, {"lane", 3}, {"ok", true}});
    Trace::SetCapture(false);
    ASSERT_EQ(Trace::Captured().size(), 1u);
    // One step has run, so the frame is 1 and both times read 1/60. The fields follow in the order
    // given; quotes inside a text are escaped, and numbers and booleans stand bare.
    EXPECT_EQ(Trace::Captured()[0],
              "{\"f\":1,\"t\":0.0166667,\"gt\":0.0166667,\"ev\":\"spawn\",\"template\":\"soldier\",\"name\":\"soldier "
              "\\\"1\\\"\","
              "\"lane\":3,\"ok\":true}");
}
