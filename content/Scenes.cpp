/*
 * Fills the scene registry with the campaign's scenes and the extra ones, and sets the sprite of
 * the interface's focus ring.
 */
#include "content/Scenes.h"


#include "content/AnimationPanelScene.h"
#include "content/ArmyScene.h"
#include "content/BackdropScene.h"
#include "content/BattleScene.h"
#include "content/CutSceneScenes.h"
#include "content/ShowcaseScene.h"
#include "content/StartScreenScene.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiFocus.h"

namespace kivalor {

void RegisterScenes() {
    // Must come before the registrations, which it would otherwise wipe; it also lets a repeated
    // call start from an empty registry.
    engine::SceneManager::ClearRegistry();
    engine::UiFocus::SetRingSprite("campaign/focus_ring");
    StartScreenScene::Register();
    BattleScene::Register(kFirstDay, kLastDay);
    CutSceneScenes::Register();  // 31 "Ending" and 32 "NewDefender", the last of the campaign
    RegisterBackdropScene(kBackdropScene);
    RegisterArmyScene(kArmyScene);
    RegisterShowcaseScene(kShowcaseScene);
    RegisterAnimationPanelScene(kAnimationPanelScene);
}

}  // namespace kivalor
