/*
 * Builds a camera, a clock and five walkers, one to a lane, with staggered starts and speeds.
 */
#include "content/DemoScene.h"

#include <string>

#include "content/DemoClock.h"
#include "content/DemoWalker.h"
#include "engine/Camera.h"
#include "engine/Scene.h"

namespace kivalor {

void BuildDemoScene(engine::Scene& scene) {
    auto& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({5.5f, 3.375f, 10});
    cam.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(120, 180, 230);
    scene.CreateObject("Clock").AddComponent<DemoClock>();
    for (int lane = 1; lane <= 5; ++lane) {
        auto& walker = scene.CreateObject("Walker " + std::to_string(lane));
        // Lane 1 starts at x 10.3 with speed 0.3 and lane 5 at x 6.3 with speed 0.5, so higher
        // lanes start further left and walk faster.
        walker.transform().SetPosition({11.3f - lane, static_cast<float>(lane), 0});
        walker.AddComponent<DemoWalker>().speed = 0.25f + 0.05f * lane;
    }
}

}  // namespace kivalor
