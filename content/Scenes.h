#pragma once
// The scenes of the build, by index, registered with the scene manager at start-up.
namespace kivalor {

void RegisterScenes();

}  // namespace kivalor
