#pragma once
// Where a finger can press now: every control on screen with the rectangle that takes its
// presses, in window pixels. A widget control is a button, toggle, slider or drop-down (and the
// items of an open list) that a press at its centre reaches, its rectangle the bounds of every
// picture whose presses go to it (a slider's groove and its handle together), cut by its scroll
// area. Colliders are the battlefield's shapes the pointer reaches (the grid, a dragon), seen
// through the main camera. Tests and the web page's debug query read these to check that every
// control is big enough for a fingertip and that no two cover each other.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class Selectable;
class UiTree;

// A control a press reaches now: where its pictures lie on screen and a point a press there lands on.
struct ReachableControl {
    Selectable* control = nullptr;
    Rect screen;
    Vec2 pressAt;
    bool fillsWindow = false;
    std::size_t drawn = 0;  // its first picture's place in the tree's drawing order: later is in front
};

struct HitArea {
    std::string name;     // the object's name
    std::string caption;  // a button's words (tags removed), when it has some
    std::string type;     // "button", "toggle", "slider", "dropdown", "control" or "collider"
    bool interactable = true;
    // A clear sheet over the whole window that takes a press anywhere (an open list's "click
    // outside closes it"): a backdrop, not a control beside the others.
    bool fillsWindow = false;
    Rect screen;  // window pixels, origin lower-left
};

class HitAreas {
public:
    // The widget controls of the current scene, in drawing order.
    static std::vector<HitArea> Widgets();
    // The same controls of a collected tree, with the controls themselves (the keys' focus ring).
    static std::vector<ReachableControl> Reachable(const UiTree& tree);
    // The colliders the pointer reaches that show on screen.
    static std::vector<HitArea> Colliders();
    // Both as JSON, in the page's CSS pixels (origin top-left, y down), given the window pixels
    // per CSS pixel: {"width":W,"height":H,"widgets":[{name,caption,type,interactable,fillsWindow,
    // x,y,w,h}...],"colliders":[...]}.
    static std::string Json(float pixelsPerCssPixel);
};

}  // namespace engine
