/*
 * Moves a pointing hand to a world point in one of two ways, chosen by whether the hand's parent
 * carries a model view. Without one the hand's own transform moves; with one the parent widget
 * moves and the view's scale is worked out anew on each call.
 */
#include "story/ScreenHand.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"

namespace kivalor {

void ScreenHand::Place(engine::Animator& hand, engine::Vec2 world) {
    engine::Transform* holder = hand.transform().Parent();
    engine::RectTransform* widget =
        holder != nullptr ? holder->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::ModelView* view = widget != nullptr ? widget->gameObject().GetComponent<engine::ModelView>() : nullptr;
    if (view == nullptr) {
        hand.transform().SetPosition({world.x, world.y, 0});
        return;
    }
    widget->SetWorldPosition({world.x, world.y, 0});
    // As long as a world unit on the window's shape of the moment: the canvas and the camera scale apart.
    const engine::Canvas* canvas = engine::Canvas::RootOf(widget->gameObject());
    const engine::Camera* camera = engine::Camera::Main();
    if (canvas == nullptr || camera == nullptr) return;
    const engine::Vec2 at = canvas->ScreenToCanvas(camera->WorldToScreenPoint({world.x, world.y, 0}));
    // Two points one world unit apart are brought to canvas coordinates, and their distance is the
    // scale: x of 100 and 148 gives 48.
    const engine::Vec2 step = canvas->ScreenToCanvas(camera->WorldToScreenPoint({world.x + 1, world.y, 0}));
    const float unit = (step - at).Length();
    // A zero distance would shrink the hand to nothing, so the former scale stays.
    if (unit > 0) view->scale = unit;
}

}  // namespace kivalor
