#include "diagnostics/Trailer.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "battle/EnemySpawner.h"
#include "diagnostics/DebugWindow.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "field/Egg.h"
#include "field/MascotBehavior.h"
#include "field/UIManager.h"

namespace kivalor {

int Trailer::TypedLane() {
    const std::string& typed = engine::Input::InputString();
    if (typed.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(typed.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || v < 1 || v > 5) return 0;
    return static_cast<int>(v);
}

void Trailer::OnUpdate() {
    if (!engine::Platform::IsDevEnvironment() || engine::Platform::IsHandheld() || DebugWindow::debugOpen) return;
    const int lane = TypedLane();
    if (lane == 0) return;
    if (engine::Input::GetKey(engine::Key::Z)) {
        // As for a player's press: the mascot takes one egg at a time (the buttons are off while it is
        // out), so a second lane typed during its flight waits for nothing and is dropped.
        MascotBehavior* mascot = MascotBehavior::instance.Get();
        if (mascot != nullptr && UIManager::buttonsEnabled)
            mascot->SetEggAndGo({static_cast<float>(kEggColumn), static_cast<float>(lane)}, Egg::Ruby, true);
    } else if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
        spawner->DebugSpawn(lane);
    }
}

}  // namespace kivalor
