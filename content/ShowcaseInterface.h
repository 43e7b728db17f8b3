#pragma once
// The interface half of the showcase scene: captions under the effect eggs on a world canvas, and
// a panel of every widget (button, slider, toggle, drop-down, labels in English and Portuguese with
// their accents) on a screen canvas along the bottom of the window.
namespace engine {
class Scene;
}

namespace kivalor {

void BuildShowcaseInterface(engine::Scene& scene);

}  // namespace kivalor
