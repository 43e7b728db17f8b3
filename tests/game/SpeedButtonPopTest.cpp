// The speed button's press: a squeeze that springs back past the button's size and settles at it
// exactly, also when a second press comes in the middle of the first one's pop.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/WindowControls.h"
#include "menus/GameSpeedControl.h"

namespace kivalor {
namespace {

TEST(SpeedButtonPop, APressSqueezesTheButtonSpringsItPastItsSizeAndSettlesItExactly) {
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    GameSpeedControl* control = nullptr;
    engine.LoadSceneNow(1, "speed", [&](engine::Scene& s) {
        control = &s.CreateObject("Speed Button").AddComponent<GameSpeedControl>();
    });
    engine.Step();
    ASSERT_NE(control, nullptr);
    for (int pressAgainAt : {-1, 4}) {
        SCOPED_TRACE(pressAgainAt);
        control->NextSpeed();
        float least = 1;
        float most = 1;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == pressAgainAt) control->NextSpeed();
            engine.Step();
            engine::Vec3 scale = control->transform().LocalScale();
            EXPECT_FLOAT_EQ(scale.x, scale.y);
            least = std::min(least, scale.x);
            most = std::max(most, scale.x);
        }
        EXPECT_LT(least, 0.92f) << "squeezed";
        EXPECT_GT(most, 1.03f) << "sprung back past its size";
        EXPECT_EQ(control->transform().LocalScale().x, 1.0f) << "settled at its own size";
        EXPECT_EQ(control->transform().LocalScale().y, 1.0f);
    }
    engine::WindowControls::SetSpeed(engine::WindowControls::kMinSpeed);
}

}  // namespace
}  // namespace kivalor
