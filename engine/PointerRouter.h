#pragma once
// Turns the pointer (mouse, or the one touch that drives it) into press, over, leave, drag and
// release calls on the front-most collider under it, after the interface widgets had their turn.
// A finger has no hover before it lands: on handheld devices a press first runs the hover on the
// collider it lands on, in the same frame.
#include "engine/Collider.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

class PointerRouter : public EngineSystem {
public:
    void PointerEvents(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;

    // The front-most collider at a world point: smallest z of its object, then the higher pointer
    // order, then the later created. Layers named "Ignore Raycast" are never hit.
    static Collider* FrontMostAt(Vec2 worldPoint);

    Collider* Hovered() const { return hovered.collider.Get(); }
    Collider* Pressed() const { return pressed.collider.Get(); }

private:
    // A collider the router remembers, with its object: the object still hears the leave or the
    // release when the collider itself is gone.
    struct Target {
        Handle<Collider> collider;
        Handle<GameObject> object;
        void Set(Collider* c);
        template <class F>
        void Send(const char* hookName, F&& call) const;
    };

    void Hover(Collider* under);

    Target hovered;
    Target pressed;
};

}  // namespace engine
