#pragma once
// The developer's debug window on a battle day: the log panel (child 0) and the control strip with
// its LOG button and the scene timer (child 1), over everything else on screen; the frame-time
// display and the recording aid live on the same object. All of it stays hidden and idle outside
// the development environment.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class DebugWindow;

class DebugPiece {
public:
    // Over every other canvas, the curtain included.
    static constexpr int kOrder = 1100;

    static DebugWindow& Build(engine::Scene& scene);
};

}  // namespace kivalor
