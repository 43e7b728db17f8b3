/*
 * Registers the two cut-scenes with the scene manager under their fixed numbers and builds each
 * when it is asked for. The ending is handed whole to EndingScene. The new-defender scene picks a
 * variant from LevelLoader::newDefenderNextScene, read as the scene is built, so that value has to
 * be set beforehand. A variant that is ready goes to NewDefenderScene; otherwise a plain caption
 * scene is put together here.
 */
#include "content/CutSceneScenes.h"

#include "battle/LevelLoader.h"
#include "content/CutSceneStandIn.h"
#include "content/EndingScene.h"
#include "content/LoaderPiece.h"
#include "content/NewDefenderScene.h"
#include "content/SoundBoardPiece.h"
#include "content/UiKit.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "progression/NewDefenderEvent.h"

namespace kivalor {

namespace {
// 6 to 3.375 is 16:9, the shape of the 1920 × 1080 canvas; z −10 holds the camera back from
// objects at z 0.
constexpr engine::Vec3 kCameraAt{6, 3.375f, -10};

void Camera(engine::Scene& s, engine::Color background) {
    engine::GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(kCameraAt);
    cam.AddComponent<engine::Camera>().backgroundColor = background;
    cam.AddComponent<CameraForceAspectRatio>();
}

void Build(engine::Scene& s, const char* theme, const char* captionKey, engine::Color background,
           CutSceneStandIn::Leads leads) {
    Camera(s, background);
    LoaderPiece::Build(s);
    SoundBoardPiece::Build(s, theme);
    engine::GameObject& canvas = UiKit::ScreenCanvas(s, "Interface", 10);
    UiKit::Caption(s, canvas, "Caption", UiKit::kCentre, {0, 0}, {1500, 200}, captionKey,
                   TranslatedLabel::Rule::EnglishElsePortuguese, 72, engine::TextAnchor::MiddleCenter,
                   UiKit::kLightInk);
    s.CreateObject("Cut Scene").AddComponent<CutSceneStandIn>().leads = leads;
}
}  // namespace

void CutSceneScenes::BuildEnding(engine::Scene& s) { EndingScene::Build(s); }

void CutSceneScenes::BuildNewDefender(engine::Scene& s) {
    // The kinds whose hatching is not made yet keep the caption.
    if (NewDefenderEvent::IsBuilt(NewDefenderEvent::ChooseVariant(LevelLoader::newDefenderNextScene))) {
        NewDefenderScene::Build(s);
        return;
    }
    Build(s, "Theme_Menu", "newDefender.standIn", engine::Color::FromBytes(16, 14, 22),
          CutSceneStandIn::Leads::ToDayAfterCutScene);
}

void CutSceneScenes::Register() {
    engine::SceneManager::Register(kEndingScene, "Ending", BuildEnding);
    engine::SceneManager::Register(kNewDefenderScene, "NewDefender", BuildNewDefender);
}

}  // namespace kivalor
