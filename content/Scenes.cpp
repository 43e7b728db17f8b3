#include "content/Scenes.h"


#include "content/BackdropScene.h"
#include "content/BattleScene.h"
#include "content/DemoScene.h"
#include "content/ShowcaseScene.h"
#include "engine/SceneManager.h"

namespace kivalor {

void RegisterScenes() {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(0, "Demo", BuildDemoScene);
    BattleScene::Register(kFirstDay, kLastDay);
    RegisterBackdropScene(kBackdropScene);
    RegisterShowcaseScene(kShowcaseScene);
}

}  // namespace kivalor
