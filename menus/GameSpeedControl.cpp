#include "menus/GameSpeedControl.h"

#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Trace.h"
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
}

void GameSpeedControl::NextSpeed() {
    int speed = WindowControls::Speed() + 1;
    if (speed > WindowControls::kMaxSpeed) speed = WindowControls::kMinSpeed;
    WindowControls::SetSpeed(speed);
    engine::Trace::Event("speed", {{"value", speed}});
    ShowSpeed();
}

std::string GameSpeedControl::Caption(int speed) { return std::to_string(speed) + "×"; }

void GameSpeedControl::ShowSpeed() const {
    if (engine::Label* label = speedLabel.Get()) label->text = Caption(WindowControls::Speed());
}

}  // namespace kivalor
