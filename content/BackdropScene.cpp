/*
 * Sets up a camera, the backdrop and the component that cycles its look, and registers that
 * builder as a developer scene under whatever build index the caller passes.
 */
#include "content/BackdropScene.h"

#include "content/Backdrop.h"
#include "content/BackdropPreview.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace kivalor {

void BuildBackdropScene(engine::Scene& scene) {
    engine::GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(kBattlefieldCameraAt);
    cam.AddComponent<engine::Camera>();
    cam.AddComponent<CameraForceAspectRatio>();

    BattlefieldBackdrop backdrop = BuildBattlefieldBackdrop(scene);
    auto& preview = scene.CreateObject("Preview").AddComponent<BackdropPreview>();
    // Uses the night look object the backdrop builder returned, so the backdrop has to be built
    // before this and must have filled that field.
    preview.nightLook = backdrop.nightLook->GetComponent<engine::Animator>();
}

void RegisterBackdropScene(int buildIndex) {
    engine::SceneManager::RegisterDeveloperScene(buildIndex, kBackdropSceneName, BuildBackdropScene);
}

}  // namespace kivalor
