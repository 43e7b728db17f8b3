#include "content/BackgroundDragon.h"

#include "content/FieldParts.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"

namespace kivalor {

namespace {
using engine::GameObject;

// On the far hills between the egg bar's middle and the herald: in front of the hills, behind the
// field's ground and every character.
constexpr engine::Vec3 kStandsAt{7.2f, 5.8f, 0};
constexpr float kFarOff = 0.75f;  // of its drawn size
constexpr int kOrder = -89;
constexpr float kSleepingHead = 28;  // degrees down, until it wakes
}  // namespace

GameObject& BackgroundDragon::Build(engine::Scene& s) {
    GameObject& root = s.CreateObject(kName);
    root.transform().SetPosition(kStandsAt);
    root.transform().SetLocalScale({kFarOff, kFarOff, 1});
    root.AddComponent<engine::SortingGroup>().sortingOrder = kOrder;
    auto& figure = root.AddComponent<engine::Animator>(kRig);
    figure.SetEnabled(false);  // asleep until the day wakes it

    GameObject& hull = s.CreateObject("Hull", &root);
    FieldParts::Picture(hull, "Boiler", "story/bg_dragon/body", {0, 0, 0}, 2);
    GameObject& head = FieldParts::Picture(hull, "Head", "story/bg_dragon/head", {-0.46f, 0.46f, 0}, 3).gameObject();
    head.transform().SetLocalRotationZ(kSleepingHead);
    auto& eye = FieldParts::Picture(head, "Eye", "background/glow", {-0.25f, 0.28f, 0}, 4, {0.24f, 0.24f});
    eye.color = engine::Color(1, 0.62f, 0.24f, 0);
    // Two puffs from the chimney, taking turns once it is awake.
    struct Puff {
        const char* name;
        float x;
    };
    for (const Puff& p : {Puff{"Steam1", 0.22f}, Puff{"Steam2", 0.3f}}) {
        auto& puff = FieldParts::Picture(hull, p.name, "story/bg_dragon/steam", {p.x, 0.62f, 0}, 1);
        puff.gameObject().transform().SetLocalScale({0, 0, 1});
    }
    return root;
}

}  // namespace kivalor
