#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Input.h"
#include "engine/NavInput.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Sprites.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPointer.h"

namespace engine {

namespace {
std::string gRingSprite;

// How far the ring stands out round its control, as a share of the control's smaller side.
constexpr float kRingMargin = 0.12f;
constexpr std::uint32_t kRingColor = 0xffffffffu;

int IndexOf(const std::vector<ReachableControl>& stops, const Selectable* s) {
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (stops[i].control == s) return static_cast<int>(i);
    }
    return -1;
}

const Graphic* MiddleGraphic(const UiTree& tree) {
    return tree.Raycast({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});
}

// The element drawn on top at the middle of the window (a window's cover or panel), or the
// element count when nothing is there.
std::size_t MiddleElement(const UiTree& tree) {
    const Graphic* middle = MiddleGraphic(tree);
    const auto& elements = tree.Elements();
    for (std::size_t i = 0; i < elements.size() && middle != nullptr; ++i) {
        if (elements[i].graphic == middle) return i;
    }
    return elements.size();
}

// The first control, in reading order, of the window that covers the middle of the screen: drawn
// in front of its cover, on the cover's own canvas (a dialogue's continue button, not the game's
// buttons drawn over every window); -1 when nothing covers the middle or the cover has none.
int WindowStop(const UiTree& tree, const std::vector<ReachableControl>& stops) {
    const std::size_t middle = MiddleElement(tree);
    if (middle == tree.Elements().size()) return -1;
    std::size_t canvasEnd = tree.Elements().size();
    for (const UiTree::CanvasRange& range : tree.Canvases()) {
        if (middle >= range.begin && middle < range.end) canvasEnd = range.end;
    }
    for (std::size_t k = 0; k < stops.size(); ++k) {
        if (stops[k].drawn >= middle && stops[k].drawn < canvasEnd) return static_cast<int>(k);
    }
    return -1;
}

// Where the ring starts: on the covering window's first control, else the first of all.
std::size_t FirstStop(const UiTree& tree, const std::vector<ReachableControl>& stops) {
    const int window = WindowStop(tree, stops);
    return window >= 0 ? static_cast<std::size_t>(window) : 0;
}

bool AnyMove() {
    return NavInput::Pressed(NavAction::Up) || NavInput::Pressed(NavAction::Down) ||
           NavInput::Pressed(NavAction::Left) || NavInput::Pressed(NavAction::Right);
}
}  // namespace

void UiFocus::SetRingSprite(std::string name) { gRingSprite = std::move(name); }

Selectable* UiFocus::Focused() const {
    return NavInput::Current() == NavInput::Target::Interface ? focused.Get() : nullptr;
}

void UiFocus::Reset() {
    focused = nullptr;
    releasePending = false;
    tookOverFromWorld = false;
}

std::vector<ReachableControl> UiFocus::Stops(const UiTree& tree) {
    std::vector<ReachableControl> stops = HitAreas::Reachable(tree);
    stops.erase(std::remove_if(stops.begin(), stops.end(),
                               [](const ReachableControl& c) { return c.fillsWindow || !c.control->IsInteractable(); }),
                stops.end());
    auto row = [](const ReachableControl& c) { return std::lround(-c.screen.Center().y / kRowBand); };
    std::stable_sort(stops.begin(), stops.end(), [&](const ReachableControl& a, const ReachableControl& b) {
        if (row(a) != row(b)) return row(a) < row(b);
        return a.screen.Center().x < b.screen.Center().x;
    });
    return stops;
}

int UiFocus::Nearest(const std::vector<ReachableControl>& stops, int from, int dx, int dy) {
    if (from < 0 || from >= static_cast<int>(stops.size()) || (dx == 0 && dy == 0)) return -1;
    const Vec2 at = stops[static_cast<std::size_t>(from)].screen.Center();
    int best = -1;
    float bestCost = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Vec2 d = stops[i].screen.Center() - at;
        const float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
        const float across = std::fabs(d.x * static_cast<float>(dy) - d.y * static_cast<float>(dx));
        // Not that way: behind, or a neighbour on the same row a few pixels higher is not "up".
        if (along <= 1 || (along < kRowBand && along < across)) continue;
        // Straight ahead beats a little nearer but far to the side.
        const float cost = along + 2 * across;
        if (best < 0 || cost < bestCost) {
            best = static_cast<int>(i);
            bestCost = cost;
        }
    }
    return best;
}

void UiFocus::Focus(const ReachableControl& stop) {
    if (focused.Get() != stop.control) {
        const auto* button = dynamic_cast<const Button*>(stop.control);
        Trace::Event("focus", {{"name", stop.control->gameObject().Name()},
                               {"caption", button != nullptr ? button->Caption() : std::string()}});
    }
    focused.Reset(stop.control);
    NavInput::SetTarget(NavInput::Target::Interface);
}

void UiFocus::ToWorld() {
    focused = nullptr;
    tookOverFromWorld = false;
    NavInput::SetTarget(NavInput::Target::World);
}

void UiFocus::Press(const ReachableControl& stop) {
    // A tap where a finger would land on it; the release comes with the next frame.
    Input::FeedPointerPosition(stop.pressAt, PointerSource::Keys);
    Input::FeedMouseButton(Input::kLeft, true, PointerSource::Keys);
    releasePending = true;
}

void UiFocus::Frame(const UiTree& tree) {
    if (releasePending) {
        Input::FeedMouseButton(Input::kLeft, false, PointerSource::Keys);
        releasePending = false;
    }
    using Target = NavInput::Target;
    const bool tab = NavInput::Pressed(NavAction::Next) || NavInput::Pressed(NavAction::Previous);
    const bool confirm = NavInput::Pressed(NavAction::Confirm);
    if (NavInput::Current() == Target::None) {
        focused = nullptr;
        tookOverFromWorld = false;
        if (!tab && !confirm && !AnyMove()) return;  // nobody at the keys: nothing to ask
    }
    const bool worldFree = NavInput::WorldAvailable();
    if (NavInput::Current() == Target::Interface && tookOverFromWorld && worldFree) ToWorld();
    const bool worldLost = NavInput::Current() == Target::World && !worldFree;
    if (!tab && !confirm && !AnyMove() && !worldLost && NavInput::Current() != Target::Interface) return;

    const std::vector<ReachableControl> stops = Stops(tree);
    const int window = WindowStop(tree, stops);
    Selectable* windowFirst = window >= 0 ? stops[static_cast<std::size_t>(window)].control : nullptr;
    // A window came: none covered the middle before, or the last one's first control can no longer
    // be reached (another window lies over it). A window still sliding in, its controls settling,
    // is the same window.
    const bool windowCame = windowFirst != nullptr && IndexOf(stops, lastWindowStop.Get()) < 0;
    if (windowCame || windowFirst == nullptr) lastWindowStop.Reset(windowFirst);
    if (worldLost) {
        // A window came over the field: the ring takes the keys on its first control. A cover with
        // nothing to press (a scene playing) hides the cursor; the next key shows the ring.
        NavInput::SetTarget(Target::None);
        if (windowFirst != nullptr) {
            Focus(stops[static_cast<std::size_t>(window)]);
            tookOverFromWorld = true;
        }
        return;
    }
    int at = IndexOf(stops, focused.Get());
    // A window with controls of its own has just come over the middle: the ring goes to its first.
    if (windowCame && NavInput::Current() == Target::Interface) at = -1;
    if (NavInput::Current() == Target::Interface && at < 0) {
        // The focused control went (or was never set): the first one left takes the ring.
        if (stops.empty()) {
            focused = nullptr;
            if (worldFree) ToWorld();
            return;
        }
        at = static_cast<int>(FirstStop(tree, stops));
        Focus(stops[static_cast<std::size_t>(at)]);
    }
    if (tab) {
        const bool forwards = NavInput::Pressed(NavAction::Next);
        if (NavInput::Current() != Target::Interface) {
            tookOverFromWorld = false;
            if (!stops.empty()) Focus(stops[FirstStop(tree, stops)]);
            return;
        }
        tookOverFromWorld = false;
        const int next = at + (forwards ? 1 : -1);
        const int count = static_cast<int>(stops.size());
        if ((next < 0 || next >= count) && worldFree) {
            ToWorld();  // the field is the round's last stop
            return;
        }
        Focus(stops[static_cast<std::size_t>((next + count) % count)]);
        return;
    }
    if (NavInput::Current() == Target::None) {
        // The first key only shows where the keys are.
        if (worldFree) {
            NavInput::SetTarget(Target::World);
        } else if (!stops.empty()) {
            Focus(stops[FirstStop(tree, stops)]);
            // Only while the field is covered (its opening veil, a window): it gets the keys back.
            tookOverFromWorld = NavInput::WorldPresent();
        }
        NavInput::MarkRevealed();
        return;
    }
    if (NavInput::Current() != Target::Interface || at < 0) return;
    const ReachableControl& here = stops[static_cast<std::size_t>(at)];
    auto* slider = dynamic_cast<Slider*>(here.control);
    if (confirm) {
        if (slider == nullptr) Press(here);
        return;
    }
    const int dx = NavInput::MoveX();
    const int dy = NavInput::MoveY();
    if (slider != nullptr && dx != 0) {
        slider->SetValue(slider->Value() + kSliderStep * static_cast<float>(dx));
        return;
    }
    if (int next = Nearest(stops, at, dx, dy); next >= 0) Focus(stops[static_cast<std::size_t>(next)]);
}

void UiFocus::PaintRing(UiPainter& painter, const UiTree& tree, const UiTree::CanvasRange& range) const {
    const Selectable* shown = Focused();
    const Sprite* ring = shown != nullptr && !gRingSprite.empty() ? Sprites::Find(gRingSprite) : nullptr;
    if (ring == nullptr) return;
    const Graphic* target = shown->Target();
    const auto& elements = tree.Elements();
    const UiTree::Element* picture = nullptr;
    for (std::size_t i = range.begin; i < range.end && picture == nullptr; ++i) {
        if (elements[i].graphic == target) picture = &elements[i];
    }
    for (std::size_t i = range.begin; i < range.end && picture == nullptr; ++i) {
        if (UiPointer::PressTarget(elements[i].graphic) == shown) picture = &elements[i];
    }
    if (picture == nullptr) return;
    Rect r = picture->frame.rect;
    const float margin = kRingMargin * std::min(r.width, r.height);
    r = {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    painter.SetClip(false, {});
    painter.Begin(picture->frame.toCanvas, ring->texture);
    Image::PaintSliced(painter, *ring, r, kRingColor, false);
    painter.End();
}

}  // namespace engine
