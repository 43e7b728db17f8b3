#include "content/MascotParts.h"

#include "content/FieldParts.h"
#include "field/MascotBehavior.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"

namespace kivalor {

using engine::GameObject;

namespace {
// The parts are drawn at world size around the mascot's middle; each picture's pivot is its joint.
struct Part {
    const char* name;
    const char* sprite;
    engine::Vec3 at;
    int order;
};

constexpr Part kBodyParts[] = {
    {"WingBack", "dragons/mascot_wing_back", {0.06f, 0.04f, 0}, 1},
    {"LegBack", "dragons/mascot_leg_back", {0.2f, -0.21f, 0}, 2},
    {"Tail", "dragons/mascot_tail", {0.22f, -0.2f, 0}, 3},
    {"ArmBack", "dragons/mascot_arm_back", {-0.16f, -0.04f, 0}, 4},
    {"Torso", "dragons/mascot_body", {0.06f, -0.1f, 0}, 5},
    {"LegFront", "dragons/mascot_leg", {0.12f, -0.25f, 0}, 6},
};

constexpr float kCarriedScale = 0.5f;  // an egg or a sprout, hanging from both paws
}  // namespace

MascotParts::Built MascotParts::Build(GameObject& mascot) {
    engine::Scene& s = mascot.GetScene();
    Built built;
    // The shadow's place on the ground below the mascot, which its clips breathe with the wing
    // beat; the picture itself is an object of its own that follows it (MascotBehavior), so it sorts
    // with the ground under the characters rather than with the mascot above them.
    GameObject& place = s.CreateObject("Shadow", &mascot);
    place.transform().SetLocalPosition({0, -MascotBehavior::kShadowDrop, 0});
    GameObject& shadow = s.CreateObject("Mascot Shadow");
    shadow.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("dragons/mascot_shadow")).sortingOrder =
        MascotBehavior::kShadowOrder;
    shadow.SetActive(false);
    built.shadow = &shadow;
    built.shadowPlace = &place;

    GameObject& body = s.CreateObject("Body", &mascot);
    for (const Part& p : kBodyParts) FieldParts::Picture(body, p.name, p.sprite, p.at, p.order);
    auto& carried =
        FieldParts::Picture(body, "Egg", "dragons/egg_ruby", {-0.14f, -0.64f, 0}, 7, {kCarriedScale, kCarriedScale});
    carried.sprite = nullptr;
    built.carried = &carried;
    FieldParts::Picture(body, "Emerald", "dragons/emerald_baby", {-0.1f, -0.42f, 0}, 7, {0.7f, 0.7f})
        .gameObject()
        .SetActive(false);

    GameObject& head = FieldParts::Picture(body, "Head", "dragons/mascot_head", {0, 0.02f, 0}, 8).gameObject();
    GameObject& eyeBack =
        FieldParts::Picture(head, "EyeBack", "dragons/mascot_eye_back", {-0.29f, 0.2f, 0}, 9).gameObject();
    FieldParts::Picture(eyeBack, "Pupil", "dragons/mascot_pupil", {-0.02f, 0, 0}, 10, {0.8f, 0.8f});
    GameObject& eyeFront =
        FieldParts::Picture(head, "EyeFront", "dragons/mascot_eye", {-0.13f, 0.2f, 0}, 9).gameObject();
    FieldParts::Picture(eyeFront, "Pupil", "dragons/mascot_pupil", {-0.02f, 0, 0}, 10);
    FieldParts::Picture(head, "Mouth", "dragons/mascot_mouth", {-0.31f, 0.05f, 0}, 10);
    FieldParts::Picture(head, "Brows", "dragons/mascot_brows", {-0.2f, 0.3f, 0}, 10).gameObject().SetActive(false);
    FieldParts::Picture(head, "Tear", "dragons/mascot_tear", {-0.08f, 0.1f, 0}, 11).gameObject().SetActive(false);

    FieldParts::Picture(body, "ArmFront", "dragons/mascot_arm", {-0.02f, -0.06f, 0}, 12);
    FieldParts::Picture(body, "WingFront", "dragons/mascot_wing", {0.16f, 0.02f, 0}, 13);
    return built;
}

}  // namespace kivalor
