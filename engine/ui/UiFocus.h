#pragma once
// The focus ring: the interface control the keys or a gamepad have reached. Tab and Shift+Tab go
// round the controls on screen in reading order (where a battlefield cursor can take the keys, the
// field is one stop of the round), the arrows go to the nearest control that way, and Enter or
// Space press the focused control as a tap on it would, through the same pointer path (a slider
// steps with left and right instead). When the focused control goes (its window closed), the ring
// moves to the first control left. The ring is drawn on the control, over the canvas it lies in and
// under any canvas drawn above it.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/HitAreas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace engine {

class UiPainter;

class UiFocus {
public:
    static constexpr float kSliderStep = 0.1f;
    // Controls whose centres are this close in height are read as one row (pixels).
    static constexpr float kRowBand = 16;

    // This frame's keys (the UI system calls it before the pointer's turn).
    void Frame(const UiTree& tree);
    // Draws the ring if the focused control lies in this canvas's range of the tree.
    void PaintRing(UiPainter& painter, const UiTree& tree, const UiTree::CanvasRange& range) const;
    // The control the ring is on; null while the keys steer nothing on the interface.
    Selectable* Focused() const;
    void Reset();

    // The ring's picture by sprite name (a sliced frame); an empty name draws no ring.
    static void SetRingSprite(std::string name);

    // The controls the keys may go to: reachable and usable, no full-window backdrops, in reading
    // order (top to bottom, then left to right).
    static std::vector<ReachableControl> Stops(const UiTree& tree);
    // The stop nearest to stops[from] in the direction (dx, dy) (y up), or -1 when none lies that way.
    static int Nearest(const std::vector<ReachableControl>& stops, int from, int dx, int dy);

private:
    void Focus(const ReachableControl& stop);
    void Press(const ReachableControl& stop);
    void ToWorld();

    Handle<Selectable> focused;
    Handle<Selectable> lastWindowStop;  // the covering window's first control last frame
    bool releasePending = false;
    // The ring took over because the field's cursor could not go on (a window opened over it): it
    // hands the keys back when the field is free again.
    bool tookOverFromWorld = false;
};

}  // namespace engine
