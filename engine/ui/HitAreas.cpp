/*
 * Lists where on the screen a press can land, as widgets and as colliders, and writes both lists
 * as JSON. For widgets, Reachable gathers the pictures that lead to the same control and keeps the
 * control if the tree's own raycast brings a press at one of its sample points to it. Colliders
 * instead projects bounds through the main camera and doesn't check what lies on top. Areas stay
 * in screen pixels with y up until AppendList turns them into CSS pixels measured from the top.
 */
#include "engine/ui/HitAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
constexpr float kFillsWindow = 0.95f;  // of the window's width and height

Rect Window() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x);
    float y0 = std::min(a.y, b.y);
    float x1 = std::max(a.XMax(), b.XMax());
    float y1 = std::max(a.YMax(), b.YMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that don't overlap give a width or height of 0 rather than a negative one; callers
// test for that to drop what can't be seen.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Takes all four corners because the matrix may rotate the widget; the result is the upright box
// around them, cut to the clip area if there is one.
Rect ScreenRectOf(const UiTree::Element& e, const Canvas& canvas) {
    const Rect& r = e.frame.rect;
    const Vec2 corners[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}};
    Rect out;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = canvas.CanvasToScreen(e.frame.toCanvas.Apply(Vec3(corners[i])).XY());
        Rect point{p.x, p.y, 0, 0};
        // The first corner starts the box, so the default rectangle's own position never gets into
        // the union.
        out = i == 0 ? point : Union(out, point);
    }
    return e.clipped ? Intersect(out, e.clip) : out;
}

const char* TypeOf(const Component& c) {
    if (dynamic_cast<const Button*>(&c) != nullptr) return "button";
    if (dynamic_cast<const Toggle*>(&c) != nullptr) return "toggle";
    if (dynamic_cast<const Slider*>(&c) != nullptr) return "slider";
    if (dynamic_cast<const Dropdown*>(&c) != nullptr) return "dropdown";
    return "control";
}

// One control being gathered: its pictures' bounds and the points a press could land on.
struct Gathered {
    Selectable* control = nullptr;
    Rect screen;
    std::vector<Vec2> centres;
    // Index, among the tree's elements, of the first picture found for this control.
    std::size_t drawn = 0;
};

void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            out += code;
        } else {
            out += c;
        }
    }
}

void AppendNumber(std::string& out, float value) {
    char text[32];
    // JSON has no way to write infinity or NaN, so those become 0.0.
    std::snprintf(text, sizeof text, "%.1f", std::isfinite(value) ? static_cast<double>(value) : 0.0);
    out += text;
}

void AppendList(std::string& out, const std::vector<HitArea>& areas, float cssPerPixel) {
    const float windowHeight = static_cast<float>(Screen::Height());
    out += '[';
    bool first = true;
    for (const HitArea& a : areas) {
        if (!first) out += ',';
        first = false;
        out += "{\"name\":\"";
        AppendEscaped(out, a.name);
        out += "\",\"caption\":\"";
        AppendEscaped(out, a.caption);
        out += "\",\"type\":\"";
        out += a.type;
        out += "\",\"interactable\":";
        out += a.interactable ? "true" : "false";
        out += ",\"fillsWindow\":";
        out += a.fillsWindow ? "true" : "false";
        out += ",\"x\":";
        AppendNumber(out, a.screen.x * cssPerPixel);
        out += ",\"y\":";
        // The top edge is measured down from the window's top: in a window 600 high, an area with
        // y 100 and height 50 has YMax 150 and gives 450, or 225 at 0.5 CSS pixels per pixel.
        AppendNumber(out, (windowHeight - a.screen.YMax()) * cssPerPixel);
        out += ",\"w\":";
        AppendNumber(out, a.screen.width * cssPerPixel);
        out += ",\"h\":";
        AppendNumber(out, a.screen.height * cssPerPixel);
        out += '}';
    }
    out += ']';
}
}  // namespace

std::vector<ReachableControl> HitAreas::Reachable(const UiTree& tree) {
    std::vector<Gathered> gathered;
    std::map<Selectable*, std::size_t> index;
    const auto& elements = tree.Elements();
    for (const UiTree::CanvasRange& range : tree.Canvases()) {
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const UiTree::Element& e = elements[i];
            if (!e.graphic->raycastTarget || RectTransform::IsCollapsed(e.frame.toCanvas)) continue;
            // The press target may be another object's component, so several pictures can lead to
            // one control; a null target or one that isn't a Selectable ends in null here.
            auto* control = dynamic_cast<Selectable*>(UiPointer::PressTarget(e.graphic));
            if (control == nullptr) continue;
            Rect r = ScreenRectOf(e, *range.canvas);
            if (r.width <= 0 || r.height <= 0) continue;  // scrolled out of its area
            // The map holds positions in the vector, not the entries themselves, so results keep
            // the order in which controls were first met and growth of the vector does no harm.
            auto [it, fresh] = index.try_emplace(control, gathered.size());
            if (fresh) gathered.push_back({control, r, {}, i});
            Gathered& g = gathered[it->second];
            if (!fresh) g.screen = Union(g.screen, r);
            g.centres.push_back(r.Center());
        }
    }
    const Rect window = Window();
    std::vector<ReachableControl> out;
    for (Gathered& g : gathered) {
        // The centre of the whole control is tried first, then its pictures' centres in turn, so a
        // control covered in the middle can still be found by a part that shows.
        g.centres.insert(g.centres.begin(), g.screen.Center());
        // Reached: a press on one of its pictures' centres comes to it, not to what lies on top.
        auto reached = std::find_if(g.centres.begin(), g.centres.end(), [&](Vec2 at) {
            if (!window.Contains(at)) return false;
            Graphic* top = tree.Raycast(at);
            // Compares press targets, not graphics: a caption lying over its button's picture
            // still counts as the button.
            return top != nullptr && UiPointer::PressTarget(top) == g.control;
        });
        if (reached == g.centres.end()) continue;
        Rect seen = Intersect(g.screen, window);
        // Both sides must pass: in a 1000 x 600 window the visible part has to be at least 950
        // wide and 570 high.
        bool fills = seen.width >= kFillsWindow * window.width && seen.height >= kFillsWindow * window.height;
        out.push_back({g.control, g.screen, *reached, fills, g.drawn});
    }
    return out;
}

std::vector<HitArea> HitAreas::Widgets() {
    UiTree tree;
    // The tree must be collected before Reachable, which reads its elements and raycasts against
    // them.
    tree.Collect();
    std::vector<HitArea> out;
    for (const ReachableControl& c : Reachable(tree)) {
        HitArea area;
        area.name = c.control->gameObject().Name();
        if (auto* button = dynamic_cast<Button*>(c.control)) area.caption = button->Caption();
        area.type = TypeOf(*c.control);
        area.interactable = c.control->IsInteractable();
        area.fillsWindow = c.fillsWindow;
        area.screen = c.screen;
        out.push_back(std::move(area));
    }
    return out;
}

std::vector<HitArea> HitAreas::Colliders() {
    std::vector<HitArea> out;
    const Camera* cam = Camera::Main();
    Scene* scene = Scene::Current();
    // Without a main camera or a current scene nothing can be projected, so the list is empty.
    if (cam == nullptr || scene == nullptr) return out;
    const std::uint32_t mask = Physics::DefaultQueryMask();
    const Rect window = Window();
    for (Collider* c : Physics::Colliders()) {
        if (&c->gameObject().GetScene() != scene || !c->IsActiveAndEnabled()) continue;
        // Each layer is one bit of the mask: layer 3 is tested with 8, and a collider whose bit is
        // unset is left out.
        if ((mask & (1u << static_cast<unsigned>(c->LayerIndex()))) == 0) continue;
        Rect world = c->Bounds();
        Vec2 a = cam->WorldToScreenPoint(Vec3(world.x, world.y, 0));
        Vec2 b = cam->WorldToScreenPoint(Vec3(world.XMax(), world.YMax(), 0));
        // The smaller coordinate and the absolute difference keep the size from going negative if
        // the projection swaps the two corners.
        Rect screen{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        Rect seen = Intersect(screen, window);
        if (seen.width <= 0 || seen.height <= 0) continue;
        HitArea area;
        area.name = c->gameObject().Name();
        area.type = "collider";
        // The visible part only decides whether the collider is listed; the reported rectangle may
        // reach past the window's edges.
        area.screen = screen;
        out.push_back(std::move(area));
    }
    return out;
}

std::string HitAreas::Json(float pixelsPerCssPixel) {
    // With 2 screen pixels per CSS pixel, lengths are multiplied by 0.5; a ratio of zero or less
    // leaves them in screen pixels.
    const float cssPerPixel = pixelsPerCssPixel > 0 ? 1 / pixelsPerCssPixel : 1;
    std::string out = "{\"width\":";
    AppendNumber(out, static_cast<float>(Screen::Width()) * cssPerPixel);
    out += ",\"height\":";
    AppendNumber(out, static_cast<float>(Screen::Height()) * cssPerPixel);
    out += ",\"widgets\":";
    AppendList(out, Widgets(), cssPerPixel);
    out += ",\"colliders\":";
    AppendList(out, Colliders(), cssPerPixel);
    out += '}';
    return out;
}

}  // namespace engine
