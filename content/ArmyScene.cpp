/*
 * Sets up the battlefield camera and backdrop, a target with a huge health pool, and one enemy for
 * each March call. The enemies come from the template registry, so their recipes must be
 * registered before the scene is built. Once it runs, a helper component searches the scene each
 * frame and opens life bars that are not showing yet.
 */
#include "content/ArmyScene.h"

#include "battle/EnemySpawner.h"
#include "battle/Templates.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "content/Backdrop.h"
#include "content/PlaceholderArt.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {
// Shows every enemy's life bar at its first frame, a little worn, whatever the player's option.
class ArmyLifeBars : public engine::Component {
public:
    void OnUpdate() override {
        // The search repeats each frame, so an enemy created later gets its bar too; showBar also
        // marks an enemy as handled, which keeps the damage below from being dealt again.
        for (Enemy* e : gameObject().GetScene().FindObjectsOfType<Enemy>()) {
            HealthControl* health = e->myHealthControl.Get();
            engine::GameObject* bar = e->myLifeBar.Get();
            if (health == nullptr || bar == nullptr || health->showBar || e->isDead) continue;
            health->showBar = true;
            bar->SetActive(true);
            // Deals 30% of the maximum: 60 for an enemy with 200.
            health->TakeDamage(health->GetMax() * 0.3f);
        }
    }
};

// An id with no registered template is skipped silently, leaving a gap in the line-up.
void March(engine::Scene& s, const char* id, engine::Vec3 at) {
    if (const TemplateInfo* info = Templates::Find(id)) s.Instantiate(info->prefab, at);
}
}  // namespace

void BuildArmyScene(engine::Scene& s) {
    engine::GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(kBattlefieldCameraAt);
    cam.AddComponent<engine::Camera>();
    cam.AddComponent<CameraForceAspectRatio>();
    BuildBattlefieldBackdrop(s);
    s.CreateObject("Registry").AddComponent<EnemySpawner>();
    s.CreateObject("Life Bars").AddComponent<ArmyLifeBars>();

    // A dragon that never falls, for the paladin to hammer at.
    engine::GameObject& dummy = s.CreateObject("Stand-in Dragon");
    dummy.SetTag("Plant");
    dummy.transform().SetPosition({4, 4, -1});
    // The collider sits on the unscaled parent, so the 0.7 scale of the look below does not shrink
    // its 0.8 square.
    dummy.AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 0.8f}).isTrigger = true;
    dummy.AddComponent<HealthControl>().maxHealth = 1e9f;
    engine::GameObject& look = s.CreateObject("Look", &dummy);
    look.transform().SetLocalScale({0.7f, 0.7f, 1});
    auto& sprite = look.AddComponent<engine::SpriteRenderer>(&PlaceholderArt::Square());
    sprite.color = engine::Color::FromBytes(224, 69, 58);
    sprite.sortingOrder = 20;

    March(s, "soldier", {9.5f, 1, -1});
    March(s, "heavy", {8.5f, 2, -1});
    March(s, "knight", {10.5f, 3, -1});
    // Starts on the dummy's lane, 0.9 to the right of it.
    March(s, "paladin", {4.9f, 4, -1});
    March(s, "soldier", {11, 5, -1});
    March(s, "archer", {7, 5, -1});
    March(s, "wizard_red", {10, 2, -1});
    March(s, "wizard_blue", {6, 1, -1});
    March(s, "wizard_green", {8, 3, -1});
    March(s, "rogue", {6.2f, 1, -1});
    March(s, "bard", {11, 4, -1});
    March(s, "chemist", {10.6f, 1, -1});
}

void RegisterArmyScene(int buildIndex) {
    engine::SceneManager::RegisterDeveloperScene(buildIndex, kArmySceneName, BuildArmyScene);
}

}  // namespace kivalor
