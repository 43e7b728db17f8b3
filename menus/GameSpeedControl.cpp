/*
 * Steps the game speed on a press, shows it on the label and plays the button's bounce. The speed
 * is kept in WindowControls, so SetSpeed has to come before ShowSpeed, which reads it back.
 */
#include "menus/GameSpeedControl.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/WindowControls.h"
#include "engine/ui/Label.h"

namespace kivalor {

using engine::WindowControls;

void GameSpeedControl::OnCreate() {
    WindowControls::SetSpeed(WindowControls::kMinSpeed);
    ShowSpeed();
}

void GameSpeedControl::OnDestroy() { WindowControls::SetSpeed(WindowControls::kMinSpeed); }

void GameSpeedControl::OnUpdate() {
    if (!engine::Platform::IsHandheld() && engine::Input::GetKeyDown(engine::Key::F)) NextSpeed();
    Pop();
}

void GameSpeedControl::Pop() {
    if (popLeft <= 0) return;
    // Stopping at 0 makes t end at exactly 1, where the spring's term vanishes and the scale is
    // left at 1.
    popLeft = std::max(0.0f, popLeft - engine::Time::UnscaledDeltaTime());
    // A damped spring: a squeeze in the first sixth, a swell past its size at the half, settled at 1.
    float t = 1 - popLeft / kPopSeconds;
    // At t = 1/6 the sine is 1 and the size about 0.87; at t = 1/2 it is -1 and the size 1.08.
    float size = 1 - kPopSize * std::sin(t * 3 * engine::Mathf::kPi) * (1 - t);
    transform().SetLocalScale({size, size, 1});
}

void GameSpeedControl::NextSpeed() {
    int speed = WindowControls::Speed() + 1;
    if (speed > WindowControls::kMaxSpeed) speed = WindowControls::kMinSpeed;
    WindowControls::SetSpeed(speed);
    engine::Trace::Event("speed", {{"value", speed}});
    ShowSpeed();
    // A press during a pop starts it over from the beginning.
    popLeft = kPopSeconds;
}

std::string GameSpeedControl::Caption(int speed) { return std::to_string(speed) + "×"; }

void GameSpeedControl::ShowSpeed() const {
    if (engine::Label* label = speedLabel.Get()) label->text = Caption(WindowControls::Speed());
}

}  // namespace kivalor
