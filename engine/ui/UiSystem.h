#pragma once
// The interface's part in the frame. In the pointer phase, before world colliders, it finds the
// widget on top under the pointer, drives hover, press, drag, release and click, and tells Input
// the pointer is over the interface, so the battlefield behind hears nothing. While a frame is
// drawn it adds every canvas's widgets to the draw list: screen canvases as screen items on top of
// the world, world canvases as world items sorted with the sprites.
#include <string_view>

#include "engine/EngineSystem.h"
#include "engine/Vec2.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Button;
class DrawList;
class Graphic;
class RenderSystem;
class Selectable;

class UiSystem : public EngineSystem {
public:
    void PointerEvents(Scene& scene) override;
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;

    // Adds the widgets to a frame being built (the render system calls it through its draw hook).
    void AppendDraw(DrawList& list);
    // Joins the render system's frame; done by itself when the engine has one.
    void ConnectTo(RenderSystem& render);

    // The raycast target drawn on top at a screen point, or null.
    Graphic* Raycast(Vec2 screen);
    // The first visible, interactable button whose caption reads text (colour tags removed) or
    // whose object is named text; null when there is none. Scripted input clicks it.
    Button* FindButton(std::string_view text);
    // The same for any control a press works (a button, a switch, ...): a button by its caption or
    // name, another control by its object's name. Scripted input's `button` clicks it.
    Selectable* FindControl(std::string_view text);
    // Whether a press at that screen point would reach the control: on screen, inside its scroll
    // area and not under another widget (what a tap there would press).
    bool Reaches(const Selectable& control, Vec2 screen);
    // The control the keys' focus ring is on, or null.
    Selectable* Focused() const { return focus.Focused(); }

private:
    void ConnectToEngine();
    // Reaches, on the tree as it was last collected.
    bool ReachedInTree(const Selectable& control, Vec2 screen) const;
    // Every touch this frame ended: the finger is off the screen.
    static bool FingerLifted();
    Selectable* Find(std::string_view text, bool buttonsOnly);

    UiTree tree;
    UiPointer pointer;
    UiFocus focus;
    RenderSystem* connected = nullptr;
};

}  // namespace engine
