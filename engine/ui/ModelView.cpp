/*
 * Draws the sprites of the object tree below a widget as part of the canvas. Adopt flags the
 * renderers as drawn by the interface, while Paint gathers the visible sprites afresh on each
 * call, sorts them and maps them into the widget's rectangle. A renderer added after Adopt is
 * therefore painted here but stays unflagged until Adopt runs again.
 */
#include "engine/ui/ModelView.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteMesh.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
// One sprite of the model, with where it sorts: the orders of the sorting groups above it (outermost
// first), then its own, then the order it was met in.
struct Part {
    const SpriteRenderer* renderer;
    // Compared element by element: a sprite of order 9 in a group of order 3 has {3, 9} and is
    // drawn before a loose sprite of order 4, {4}.
    std::vector<int> orders;
    std::size_t seen;
};

void Collect(const GameObject& object, std::vector<int>& groups, std::vector<Part>& parts) {
    // Returning here hides the whole subtree, and comes before the push so that groups stays
    // balanced.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const SortingGroup* group = object.GetComponent<SortingGroup>();
    const bool grouped = group != nullptr && group->Enabled();
    if (grouped) groups.push_back(group->sortingOrder);
    for (const auto& c : object.Components()) {
        const auto* r = dynamic_cast<const SpriteRenderer*>(c.get());
        if (r == nullptr || !r->Enabled() || r->IsDestroyed() || r->sprite == nullptr) continue;
        // A copy, because groups is one stack shared by the whole walk and changes as it goes on.
        std::vector<int> orders = groups;
        orders.push_back(r->sortingOrder);
        parts.push_back({r, std::move(orders), parts.size()});
    }
    for (Transform* child : object.transform().Children()) Collect(child->gameObject(), groups, parts);
    if (grouped) groups.pop_back();
}

// Inactive objects and disabled renderers are flagged too, so a part switched on later is already
// covered.
void MarkBelow(GameObject& object) {
    for (const auto& c : object.Components()) {
        if (auto* r = dynamic_cast<Renderer*>(c.get())) r->drawnByInterface = true;
    }
    for (Transform* child : object.transform().Children()) MarkBelow(child->gameObject());
}
}  // namespace

void ModelView::Adopt() {
    for (Transform* child : transform().Children()) MarkBelow(child->gameObject());
}

void ModelView::Paint(UiPainter& painter, const WidgetFrame& frame) const {
    const Color tint = DrawnColor();
    if (tint.a <= 0) return;
    // Starts empty, so sorting groups on the view or above it do not affect the order.
    std::vector<int> groups;
    std::vector<Part> parts;
    for (Transform* child : transform().Children()) Collect(child->gameObject(), groups, parts);
    if (parts.empty()) return;
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
        if (a.orders != b.orders) return a.orders < b.orders;
        return a.seen < b.seen;
    });
    // The model's own space (its parts' world matrices, taken relative to this object) placed in the
    // rectangle, then the widget's way onto the screen.
    Affine2D place;
    place.a = scale;
    place.d = scale;
    // With a rectangle from -100, 200 wide, and origin.x 0.5, the model's origin lands at x = 0; a
    // point one model unit to the right lands at 100 with scale 100.
    place.tx = frame.rect.x + origin.x * frame.rect.width;
    place.ty = frame.rect.y + origin.y * frame.rect.height;
    // Applied from right to left: the inverse takes the view's own world matrix back out of each
    // part's, then come the placing, the canvas and the output.
    const Affine2D toScreen =
        painter.Output().Then(frame.toCanvas).Then(place).Then(transform().WorldMatrix().Inverse());
    for (const Part& part : parts) {
        const SpriteRenderer& r = *part.renderer;
        // The widget's tint multiplies in, so fading the view fades each part.
        const Color c = r.color * r.material.color * tint;
        if (c.a <= 0) continue;
        // Fresh keys for each part, so one part's material does not carry over to the next.
        DrawItem keys = painter.Keys();
        keys.material = r.material.Params();
        const Affine2D matrix = toScreen.Then(r.transform().WorldMatrix());
        if (r.drawMode == SpriteRenderer::DrawMode::Sliced) {
            SpriteMesh::AppendSliced(painter.List(), keys, *r.sprite, r.DrawnSize(), matrix, r.flipX, r.flipY,
                                     c.ToRgba8(), nullptr);
        } else {
            SpriteMesh::AppendSimple(painter.List(), keys, *r.sprite, matrix, r.flipX, r.flipY, c.ToRgba8(), nullptr);
        }
    }
}

}  // namespace engine
