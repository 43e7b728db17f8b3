#pragma once
// The scripted stages' pieces of a battle scene: the driver with the day's conversations, the pointing
// hand, the highlighted squares of the first placement and the window that offers a stage again.
// Connect hands it the pieces other builders made (the field's squares, the time bar, the egg
// buttons, the dialogue box's cover), once they are built.
#include <functional>

#include "engine/Handle.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class Scene;
}  // namespace engine

namespace kivalor {

class Tutorial;

class TutorialPiece {
public:
    static Tutorial& Build(engine::Scene& scene, int day);
    static void Connect(engine::Scene& scene, Tutorial& tutorial, engine::GameObject* checkerBoard);

    // The window that offers a scene again, hidden, with its "yes" and "no" (the cut-scene's too).
    struct RepeatWindowParts {
        engine::Handle<engine::RectTransform> window;
        engine::Handle<engine::Label> label;
    };
    static RepeatWindowParts BuildRepeatWindow(engine::Scene& scene, std::function<void(bool repeat)> answer);
};

}  // namespace kivalor
