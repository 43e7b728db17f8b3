#pragma once
// The scenes of the build, by index, registered with the scene manager at start-up.
namespace kivalor {

// The days of the campaign: day N is the scene with build index N.
constexpr int kFirstDay = 1;
constexpr int kLastDay = 30;

// The engine showcase (sprites, materials, lines, particles, widgets, sounds), off the campaign.
constexpr int kShowcaseScene = 99;

void RegisterScenes();

}  // namespace kivalor
