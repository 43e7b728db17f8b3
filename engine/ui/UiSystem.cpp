/*
 * Runs the interface's two turns in a frame over one shared widget tree. In the pointer phase the
 * tree is collected, the keys' focus moves, then the pointer is read and sent to the widget it
 * hits. While drawing, the tree is collected again and painted canvas by canvas, through a hook on
 * the render system joined at scene load or in a later pointer phase. Lookups by caption or name
 * collect the tree themselves, so they don't depend on either turn having run.
 */
#include "engine/ui/UiSystem.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/NavInput.h"
#include "engine/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiBatchOrder.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
// Strips spaces and newlines at both ends only, so " New\nGame \n" becomes "New\nGame". The result
// views the caller's characters and must not outlive them.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}
}  // namespace

void UiSystem::ConnectTo(RenderSystem& render) {
    // Called again every pointer phase through ConnectToEngine; a second hook would paint the
    // widgets twice.
    if (connected == &render) return;
    connected = &render;
    render.AddDrawHook([this](Scene& /*scene*/, DrawList& list) { AppendDraw(list); });
}

void UiSystem::ConnectToEngine() {
    if (connected != nullptr) return;
    if (Engine* engine = Engine::Current()) {
        if (auto* render = engine->GetSystem<RenderSystem>()) ConnectTo(*render);
    }
}

void UiSystem::SceneLoaded(Scene& /*scene*/) {
    ConnectToEngine();
    pointer.Reset();
    // A new scene starts with nothing steered: the next key shows where the keys are.
    focus.Reset();
    NavInput::SetTarget(NavInput::Target::None);
}

void UiSystem::SceneUnloading(Scene& /*scene*/) {
    pointer.Reset();
    focus.Reset();
    tree.Clear();
}

void UiSystem::PointerEvents(Scene& /*scene*/) {
    ConnectToEngine();
    tree.Collect();
    // Before Input is read below: a confirm key feeds its tap into Input as a pointer position and
    // left button.
    focus.Frame(tree);
    UiPointer::Frame frame;
    frame.position = Input::PointerPosition();
    frame.down = Input::GetMouseButtonDown(Input::kLeft);
    frame.held = Input::GetMouseButton(Input::kLeft);
    frame.up = Input::GetMouseButtonUp(Input::kLeft);
    frame.scroll = Input::ScrollDelta();
    frame.fingerLifted = FingerLifted();
    Graphic* hit = tree.Raycast(frame.position);
    pointer.Update(hit, frame);
    // A press that began on a widget keeps the pointer even after sliding off it, so the world
    // doesn't hear the rest of the drag.
    if (hit != nullptr || pointer.Captured()) Input::SetPointerOverInterface(true);
}

bool UiSystem::FingerLifted() {
    bool ended = false;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        TouchPhase phase = Input::GetTouch(i).phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return false;
        ended = true;
    }
    // Still false with no touches at all, so a mouse never counts as a lifted finger.
    return ended;
}

void UiSystem::AppendDraw(DrawList& list) {
    tree.Collect();
    for (Selectable* s : tree.Selectables()) s->Refresh();
    const auto& elements = tree.Elements();
    for (const UiTree::CanvasRange& range : tree.Canvases()) {
        UiPainter painter(list, *range.canvas);
        const std::size_t firstItem = list.items.size();
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const UiTree::Element& e = elements[i];
            painter.SetClip(e.clipped, e.clip);
            e.graphic->Paint(painter, e.frame);
        }
        // Only this canvas's items are reordered, so canvases keep their order; the ring is added
        // afterwards and stays out of the batching.
        UiBatchOrder::Apply(list, firstItem, list.items.size());
        focus.PaintRing(painter, tree, range);
    }
}

Graphic* UiSystem::Raycast(Vec2 screen) {
    tree.Collect();
    return tree.Raycast(screen);
}

// The cast holds because Find skips everything but buttons when passed true.
Button* UiSystem::FindButton(std::string_view text) { return static_cast<Button*>(Find(text, true)); }

Selectable* UiSystem::FindControl(std::string_view text) { return Find(text, false); }

Selectable* UiSystem::Find(std::string_view text, bool buttonsOnly) {
    tree.Collect();
    std::string_view wanted = Trimmed(text);
    for (Selectable* s : tree.Selectables()) {
        auto* button = dynamic_cast<Button*>(s);
        if ((buttonsOnly && button == nullptr) || !s->IsInteractable()) continue;
        const bool named = s->gameObject().Name() == wanted;
        if (!named && (button == nullptr || Trimmed(button->Caption()) != wanted)) continue;
        auto* rect = s->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        Vec2 at = rect->ScreenCenter();
        // Visible: on screen, not scrolled out of its area, and not under another widget.
        if (ReachedInTree(*s, at)) return s;
    }
    return nullptr;
}

bool UiSystem::Reaches(const Selectable& control, Vec2 screen) {
    tree.Collect();
    return ReachedInTree(control, screen);
}

bool UiSystem::ReachedInTree(const Selectable& control, Vec2 screen) const {
    if (!tree.IsReachable(control.gameObject(), screen)) return false;
    Graphic* top = tree.Raycast(screen);
    // The top graphic may be a caption lying on the button, so compare the control it would press,
    // not the graphic itself.
    return top != nullptr && UiPointer::PressTarget(top) == &control;
}

}  // namespace engine
