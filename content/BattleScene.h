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
    static std::string SceneName(int day);
    // Day N is the scene with build index N.
    static void Register(int firstDay, int lastDay);
};

}  // namespace kivalor
