#pragma once
// The battle scene of a day: the objects every day holds, created in the order they rely on each
// other, filled from the day's data.
#include <string>

#include "battle/DayData.h"

namespace engine {
class Scene;
}

namespace kivalor {

class BattleScene {
public:
    static void Build(engine::Scene& scene, const DayData& day);
    // The camera on its shaking rig, and the level status with its time bar, veil, caption and
    // game-over window (the ending's scene has them too).
    static void BuildCamera(engine::Scene& scene);
    static void BuildGameStatus(engine::Scene& scene);
    static std::string SceneName(int day);
    // Day N is the scene with build index N.
    static void Register(int firstDay, int lastDay);
};

}  // namespace kivalor
