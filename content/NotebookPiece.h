#pragma once
// The battle's notebook: its button in the bottom-left corner (with the blinking "new" mark), and
// the book that slides up over the battlefield — on the left page the kind's model alive in its
// picture, its name between the page arrows; on the right page what the notebook says of it and
// the index of eighteen slots, each with the kind's portrait or a padlock; a close control on the
// corner.
//
// The corner: the top of the screen is the egg buttons', the herald's and the pause buttons', and
// the right edge is where the army comes in; the bottom-left corner holds only the hedge below the
// cave's path (on a phone held sideways, the bar beside the picture), and it is under the thumb.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class Notebook;

class NotebookPiece {
public:
    // Canvas units of the 1920 × 1080 interface.
    static constexpr float kButtonSide = 140;
    static constexpr float kControlSide = 124;  // slots, arrows, close: a finger's width on a phone

    static Notebook& Build(engine::Scene& scene);
};

}  // namespace kivalor
