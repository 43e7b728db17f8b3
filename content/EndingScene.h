#pragma once
// The ending's scene (scene 31, "Ending"): the battlefield at peace, no battle on it. The mascot on
// its ledge by the cave, the crown it is given (hidden on its head until then), the dragon queen
// waiting in the depth of her cave, four dragons just inside its mouth ready to walk out to their
// places, the confetti, and the driver that plays the ending; then the closing thanks.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class EndingScene {
public:
    static constexpr const char* kCrown = "MCrown";
    static constexpr const char* kQueen = "Queen";
    static constexpr int kDay = 31;

    static void Build(engine::Scene& scene);
};

}  // namespace kivalor
