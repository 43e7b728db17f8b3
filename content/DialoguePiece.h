#pragma once
// The dialogue box of a scene: the window at the top of the screen with its typed text and its
// continue button, the blocker that keeps the battlefield from being touched while it is open, and
// the success window of a won day with its day title, line, thanks and next button.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class DialogueSystem;

class DialoguePiece {
public:
    static DialogueSystem& Build(engine::Scene& scene);
};

}  // namespace kivalor
