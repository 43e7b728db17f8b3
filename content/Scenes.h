#pragma once
// The scenes of the build, by index, registered with the scene manager at start-up.
namespace kivalor {

// The engine showcase (sprites, materials, lines, particles, widgets, sounds), off the campaign.
constexpr int kShowcaseScene = 99;

void RegisterScenes();

}  // namespace kivalor
