#include "engine/PointerRouter.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"
#include "engine/Platform.h"

namespace engine {

void PointerRouter::Target::Set(Collider* c) {
    collider.Reset(c);
    object.Reset(c != nullptr ? &c->gameObject() : nullptr);
}

template <class F>
void PointerRouter::Target::Send(const char* hookName, F&& call) const {
    if (Collider* c = collider.Get()) {
        PhysicsWorld::SendToListeners(*c, hookName, call);
    } else if (GameObject* o = object.Get()) {
        PhysicsWorld::SendToObject(*o, hookName, call);
    }
}

Collider* PointerRouter::FrontMostAt(Vec2 worldPoint) {
    Collider* best = nullptr;
    float bestZ = 0;
    int bestOrder = 0;
    // Hits come in creation order, so a later one wins a full tie.
    for (Collider* c : Physics::OverlapPointAll(worldPoint, Physics::DefaultQueryMask())) {
        float z = c->transform().Position().z;
        int order = c->PointerOrder();
        if (best == nullptr || z < bestZ || (z == bestZ && order >= bestOrder)) {
            best = c;
            bestZ = z;
            bestOrder = order;
        }
    }
    return best;
}

void PointerRouter::PointerEvents(Scene& /*scene*/) {
    Collider* under = nullptr;
    if (!Input::PointerOverInterface()) {
        if (const Camera* cam = Camera::Main())
            under = FrontMostAt(cam->ScreenToWorldPoint(Input::PointerPosition()).XY());
    }
    const bool down = Input::GetMouseButtonDown(Input::kLeft);
    const bool up = Input::GetMouseButtonUp(Input::kLeft);
    const bool held = Input::GetMouseButton(Input::kLeft);
    const bool hoverFirst = down && Platform::IsHandheld();

    if (hoverFirst) Hover(under);
    if (down) {
        pressed.Set(under);
        if (under != nullptr) pressed.Send("pointer press", [](Component& c) { c.OnPointerPress(); });
    } else if (held) {
        pressed.Send("pointer drag", [](Component& c) { c.OnPointerDrag(); });
    }
    // A press and release inside one frame read as both: the press above, the release here.
    if (up) {
        pressed.Send("pointer release", [](Component& c) { c.OnPointerRelease(); });
        pressed.Set(nullptr);
    } else if (!held) {
        pressed.Set(nullptr);  // the button went up unseen (focus lost): nothing to release
    }
    if (!hoverFirst) Hover(under);
}

void PointerRouter::Hover(Collider* under) {
    // By identity: a hovered collider destroyed since still leaves (its object hears it).
    ObjectId underId = under != nullptr ? under->InstanceId() : ObjectId{};
    if (hovered.collider.Id() != underId) {
        hovered.Send("pointer leave", [](Component& c) { c.OnPointerLeave(); });
        hovered.Set(under);
    }
    if (under != nullptr) hovered.Send("pointer over", [](Component& c) { c.OnPointerOver(); });
}

void PointerRouter::SceneUnloading(Scene& /*scene*/) {
    hovered.Set(nullptr);
    pressed.Set(nullptr);
}

}  // namespace engine
