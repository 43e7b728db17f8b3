#pragma once
// The scripted stages' pieces of a battle scene: the driver with the day's conversations, the pointing
// hand, the highlighted squares of the first placement and the window that offers a stage again.
// Connect hands it the pieces other builders made (the field's squares, the time bar, the egg
// buttons, the dialogue box's cover), once they are built.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

class Tutorial;

class TutorialPiece {
public:
    static Tutorial& Build(engine::Scene& scene, int day);
    static void Connect(engine::Scene& scene, Tutorial& tutorial, engine::GameObject* checkerBoard);
};

}  // namespace kivalor
