/*
 * Lets animation curves drive drawing components by name. Each registration ties a component name
 * and a property name to a small setter that receives the curve's value as a float, or as text for
 * the sprite name. EnsureRegistered runs the registrations once, brings in the interface's own,
 * and gives the colliders DrawOrderOf so that pointer hits can follow the drawing order.
 */
#include "engine/RenderBindings.h"

#include <cmath>
#include <string>

#include "engine/AnimationBindings.h"
#include "engine/Collider.h"
#include "engine/Light2D.h"
#include "engine/LineRenderer.h"
#include "engine/NightLook.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/ui/UiBindings.h"

namespace engine {

namespace {

// color.r, color.g, color.b, color.a of a colour reached through get.
template <class T, class Get>
void RegisterColor(const std::string& component, const std::string& prefix, Get get) {
    // Each setter keeps its own copy of get, which must return a reference: with a colour returned
    // by value the write would be lost.
    AnimationBindings::Register<T>(component, prefix + ".r", [get](T& t, float v) { get(t).r = v; });
    AnimationBindings::Register<T>(component, prefix + ".g", [get](T& t, float v) { get(t).g = v; });
    AnimationBindings::Register<T>(component, prefix + ".b", [get](T& t, float v) { get(t).b = v; });
    AnimationBindings::Register<T>(component, prefix + ".a", [get](T& t, float v) { get(t).a = v; });
}

template <class T>
void RegisterEnabled(const std::string& component) {
    AnimationBindings::Register<T>(component, "enabled", [](T& t, float v) { t.SetEnabled(v >= 0.5f); });
}

void RegisterSpriteRenderer() {
    const std::string c = "SpriteRenderer";
    AnimationBindings::RegisterText<SpriteRenderer>(c, "sprite", [](SpriteRenderer& r, std::string_view name) {
        // An empty name clears the sprite here and never reaches SetSprite.
        if (name.empty()) r.sprite = nullptr;
        else r.SetSprite(name);
    });
    RegisterColor<SpriteRenderer>(c, "color", [](SpriteRenderer& r) -> Color& { return r.color; });
    RegisterEnabled<SpriteRenderer>(c);
    AnimationBindings::Register<SpriteRenderer>(c, "flipX", [](SpriteRenderer& r, float v) { r.flipX = v >= 0.5f; });
    AnimationBindings::Register<SpriteRenderer>(c, "flipY", [](SpriteRenderer& r, float v) { r.flipY = v >= 0.5f; });
    AnimationBindings::Register<SpriteRenderer>(c, "sortingOrder", [](SpriteRenderer& r, float v) {
        // Rounded to the nearest whole number, since a plain cast would cut 2.9 down to 2. Halves
        // go away from zero, so 2.5 gives 3.
        r.sortingOrder = static_cast<int>(std::lround(v));
    });
    AnimationBindings::Register<SpriteRenderer>(c, "size.x", [](SpriteRenderer& r, float v) { r.size.x = v; });
    AnimationBindings::Register<SpriteRenderer>(c, "size.y", [](SpriteRenderer& r, float v) { r.size.y = v; });
    for (const char* p : {Material::kHue, Material::kGlow, Material::kFrozen, Material::kShineWithTime}) {
        // Captured by value below, so each setter owns its property name after the loop has moved
        // on.
        std::string property = p;
        AnimationBindings::Register<SpriteRenderer>(c, "material." + property, [property](SpriteRenderer& r, float v) {
            r.material.SetFloat(property, v);
        });
    }
    for (const char* p : {Material::kGlowColor, Material::kColor}) {
        std::string property = p;
        for (int channel = 0; channel < 4; ++channel) {
            static const char* const kChannels[] = {".r", ".g", ".b", ".a"};
            AnimationBindings::Register<SpriteRenderer>(
                c, "material." + property + kChannels[channel], [property, channel](SpriteRenderer& r, float v) {
                    // The material is given a whole colour, so the current one is read, one
                    // channel changed and the result written back. The other three channels keep
                    // their values.
                    Color col = r.material.GetColor(property);
                    // Must stay in the order of kChannels: channel 3 is registered as \".a\" and
                    // has to write alpha.
                    float* parts[] = {&col.r, &col.g, &col.b, &col.a};
                    *parts[channel] = v;
                    r.material.SetColor(property, col);
                });
        }
    }
}

void RegisterOthers() {
    RegisterColor<Light2D>("Light2D", "color", [](Light2D& l) -> Color& { return l.color; });
    AnimationBindings::Register<Light2D>("Light2D", "intensity", [](Light2D& l, float v) { l.intensity = v; });
    RegisterEnabled<Light2D>("Light2D");

    RegisterColor<NightLook>("NightLook", "tint", [](NightLook& n) -> Color& { return n.tint; });
    RegisterEnabled<NightLook>("NightLook");

    const std::string line = "LineRenderer";
    RegisterEnabled<LineRenderer>(line);
    AnimationBindings::Register<LineRenderer>(line, "startWidth", [](LineRenderer& l, float v) { l.startWidth = v; });
    AnimationBindings::Register<LineRenderer>(line, "endWidth", [](LineRenderer& l, float v) { l.endWidth = v; });
    AnimationBindings::Register<LineRenderer>(line, "startColor.a", [](LineRenderer& l, float v) {
        l.SetStartColor(l.StartColor().WithAlpha(v));
    });
    AnimationBindings::Register<LineRenderer>(line, "endColor.a", [](LineRenderer& l, float v) {
        l.SetEndColor(l.EndColor().WithAlpha(v));
    });

    AnimationBindings::Register<SortingGroup>("SortingGroup", "sortingOrder", [](SortingGroup& g, float v) {
        g.sortingOrder = static_cast<int>(std::lround(v));
    });
}

// The order an object is drawn at: its outermost sorting group's, else its first renderer's.
int DrawOrderOf(const GameObject& object) {
    // The walk climbs to the root and overwrites outer at each active group, so the topmost one
    // wins. With order 2 on the object and 5 on its parent, the result is 5. Disabled groups are
    // passed over.
    const SortingGroup* outer = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        if (const auto* g = t->gameObject().GetComponent<SortingGroup>(); g != nullptr && g->IsActiveAndEnabled()) {
            outer = g;
        }
    }
    if (outer != nullptr) return outer->sortingOrder;
    if (const auto* r = object.GetComponentInChildren<Renderer>()) return r->sortingOrder;
    return 0;
}

}  // namespace

void RenderBindings::EnsureRegistered() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call that arrives while registration is still running returns at
    // once instead of registering twice.
    done = true;
    RegisterSpriteRenderer();
    RegisterOthers();
    UiBindings::EnsureRegistered();  // interface properties, so menus animate from rig data too
    Collider::SetPointerOrderSource(&DrawOrderOf);
}

}  // namespace engine
