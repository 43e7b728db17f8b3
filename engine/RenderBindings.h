#pragma once
// The drawing properties animation clips can drive, registered with the animation bindings:
//   SpriteRenderer: sprite (a sprite name; "" for none), color.r/g/b/a, enabled, flipX, flipY,
//                   sortingOrder, size.x, size.y, material._Hue, material._Glow, material._Frozen,
//                   material._ShineWithTime, material._GlowColor.r/g/b/a, material._Color.r/g/b/a
//   Light2D:        color.r/g/b/a, intensity, enabled
//   NightLook:      tint.r/g/b/a, enabled
//   LineRenderer:   enabled, startWidth, endWidth, startColor.a, endColor.a
//   SortingGroup:   sortingOrder
// and the interface's properties (engine/ui/UiBindings.h).
// Also tells the pointer which collider is in front when two are at the same depth: the one drawn
// later (higher sorting order).
namespace engine {

class RenderBindings {
public:
    // Safe to call any number of times; renderers call it when they are attached.
    static void EnsureRegistered();
};

}  // namespace engine
