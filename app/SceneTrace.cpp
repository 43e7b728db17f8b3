/*
 * Sends a loaded scene's build index and name to the trace.
 */
#include "app/SceneTrace.h"

#include "engine/Scene.h"
#include "engine/Trace.h"

namespace kivalor {

void SceneTrace::SceneLoaded(engine::Scene& scene) {
    engine::Trace::Event("scene", {{"index", scene.BuildIndex()}, {"name", scene.Name()}});
}

}  // namespace kivalor
