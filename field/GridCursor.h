#pragma once
// The square cursor the keys and a gamepad move over the 9 x 5 field. It acts through the pointer a
// finger uses, so the field does nothing twice: Enter on a square taps it (laying the chosen egg,
// choosing the Emerald's target, picking a ripe plant), taps a meat drop or a crystal lying there
// (one past the last column counts as on it), or picks up the dragon standing there; the dragon is
// then dragged along as the cursor moves and put down by the next Enter. The number keys and the
// bumpers press the egg buttons as a tap on them would, refused where a tap is refused.
//
// It shows once the keys are used and hides when the pointer is; while a window covers the field
// the keys go to the focus ring instead. At night a soft glow, which the night's tint leaves
// bright, keeps it clear.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec2.h"

namespace engine {
class Button;
}

namespace kivalor {

class GridCursor : public engine::Component {
public:
    struct Square {
        int column = 0;
        int row = 0;
        bool operator==(const Square&) const = default;
    };
    static constexpr Square kStart{5, 3};
    static constexpr int kDrawOrder = 300;  // over the field's characters and markers, under the mascot

    static inline engine::Handle<GridCursor> instance;

    // ---- scene values ----
    engine::Handle<engine::GameObject> frame;     // the drawn cursor
    engine::Handle<engine::SpriteRenderer> glow;  // its night glow (additive)

    // ---- state ----
    Square square = kStart;

    // One step from a square, kept on the field (the edges hold it).
    static Square Step(Square from, int dx, int dy);
    // The square a point lies on, kept on the field (a meat drop past the last column is on it).
    static Square SquareOf(engine::Vec2 world);
    static engine::Vec2 Centre(Square s) { return {static_cast<float>(s.column), static_cast<float>(s.row)}; }

    // Steering the field now: the keys are on it and it is shown.
    bool Shown() const;
    // A dragon is held up by the keys, to be put down elsewhere.
    bool Carrying() const { return carrying; }
    // Puts a held dragon back where it was (Escape, B): it goes nowhere.
    void DropCarried();

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Move(int dx, int dy);
    void Confirm();
    void PressEggSlot(int slot);
    void CycleEgg(int step);
    void PressButton(engine::Button& button);
    void TapAt(engine::Vec2 world);
    void PointAt(engine::Vec2 world) const;
    bool ThingToTap(engine::Vec2& at) const;
    bool DragonHere() const;
    bool FieldFree() const;
    void Report();

    bool fieldFree = false;  // this frame's FieldFree()
    bool carrying = false;
    Square carriedFrom;
    bool releaseNext = false;
    bool reportedShown = false;
    Square reportedSquare{-1, -1};
};

}  // namespace kivalor
