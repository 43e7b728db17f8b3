#pragma once
// The battle's announcers and status pieces: the herald on the back road, the background soldiers
// that march when he calls, the lanes' alarm arrows, the day's time bar with its wave flags, and the
// defeat window the level status opens after a lost day.
#include "engine/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

class GameStatus;

class BattleHud {
public:
    // The time bar (hidden until the day starts): its rail, the daylight fill, the "now" marker and
    // the wave flags' template, handed to the level status.
    static void BuildTimeBar(engine::Scene& s, GameStatus& status);
    // The game-over window under the interface canvas, closed: it grows from nothing, so its face
    // and picture are laid out in fractions of it and stay hidden until it opens.
    static void BuildGameOverWindow(engine::Scene& s, engine::GameObject& canvas, GameStatus& status);
    // The herald's figure under the spawner's object, which carries his animator.
    static void BuildHerald(engine::Scene& s, engine::GameObject& herald);
    // A lane's alarm arrow: its sign is the first picture, which the spawner tints and blinks.
    static engine::Prefab LaneArrow();
    // A far-off soldier who marches left along the back road by himself for his short life.
    static engine::Prefab BackgroundSoldier();
};

}  // namespace kivalor
