// Scripted input files: what they accept, what they refuse (with the line), and what they feed.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ScriptedInput.h"
#include "engine/Trace.h"

using namespace engine;

TEST(ScriptedInputTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 jump 2 3", "1: unknown action 'jump'"},
        {"# fine\nx click 1 2", "2: 'x' is not a time in seconds"},
        {"1 click 1", "1: click needs X Y in world units"},
        {"1 drag 1 2 3 4", "1: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"1 key Hyper", "1: key needs a key name such as Escape, Space, Return, F11, KP_Add, KP_0, A-Z or 0-9"},
        {"1 click 1 2 3", "1: unexpected '3' after click"},
        {"-1 click 1 2", "1: '-1' is not a time in seconds"},
        {"1 button", "1: button needs a text"},
    };
    for (const Case& c : cases) {
        ScriptedInput script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    ScriptedInput ok;
    std::string error;
    EXPECT_TRUE(ok.Parse("# a day\n\n0.5 click 3 2  # a square\n0.1 key KP_Add\n2 type 12\n3 button Next", error));
    ASSERT_EQ(ok.Events().size(), 4u);
    EXPECT_EQ(ok.Events()[0].action, ScriptedInput::Action::Key) << "events are kept in time order";
}

TEST(ScriptedInputTest, AClickIsADownThenAnUpOnTheNextFrame_AtTheWorldPoint) {
    Engine engine{Engine::Bare{}};
    engine.LoadSceneNow(1, "t", [](Scene& s) {
        auto& cam = s.CreateObject("cam");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({6, 3.375f, -10});
        cam.AddComponent<Camera>();
    });
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.Parse("0 click 3 2", error));
    script.Feed(0);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kLeft));
    Vec3 world = Camera::Main()->ScreenToWorldPoint(Input::PointerPosition());
    EXPECT_NEAR(world.x, 3, 1e-3);
    EXPECT_NEAR(world.y, 2, 1e-3);
    script.Feed(1.0 / 60);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::kLeft));
    EXPECT_TRUE(script.Finished());
}

TEST(TraceTest, EventsAreOneJsonObjectPerLine) {
    Engine engine{Engine::Bare{}};
    Trace::SetCapture(true);
    Trace::ClearCaptured();
    engine.Step();
    Trace::Event("spawn", {{"template", "soldier"}, {"name", "soldier \"1\""}, {"lane", 3}, {"ok", true}});
    Trace::SetCapture(false);
    ASSERT_EQ(Trace::Captured().size(), 1u);
    EXPECT_EQ(Trace::Captured()[0],
              "{\"f\":1,\"t\":0.0166667,\"gt\":0.0166667,\"ev\":\"spawn\",\"template\":\"soldier\",\"name\":\"soldier "
              "\\\"1\\\"\","
              "\"lane\":3,\"ok\":true}");
}
