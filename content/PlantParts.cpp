#include "content/PlantParts.h"

#include "content/FieldParts.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/FieldPieceRigs.h"

namespace kivalor {

using engine::GameObject;

void PlantParts::BuildPlant(GameObject& model) {
    // Drawn at world size; each picture's pivot is its joint (a leaf's base, the stem's foot, the
    // pod's neck).
    FieldParts::Picture(model, "LeafBack", "field/plant_leaf", {-0.04f, -0.01f, 0}, 1, {-1, 1});
    GameObject& stem = FieldParts::Picture(model, "Stem", "field/plant_stem", {0, 0.05f, 0}, 1).gameObject();
    FieldParts::Picture(model, "Mound", "field/plant_mound", {0, 0, 0}, 2);
    FieldParts::Picture(model, "LeafFront", "field/plant_leaf", {0.04f, 0.03f, 0}, 3);
    GameObject& head = FieldParts::Picture(stem, "Head", "field/plant_head", {0.02f, 0.46f, 0}, 4).gameObject();
    auto& meat = FieldParts::Picture(head, "Meat", "field/meat", {0, 0.06f, 0}, 5, {0.45f, 0.45f});
    meat.gameObject().transform().SetLocalRotationZ(-25);
}

void PlantParts::BuildDropGlow(GameObject& shadow) {
    engine::Scene& s = shadow.GetScene();
    // The shadow lies level under the tilted meat; from it the meat's middle is up and to the right.
    struct Piece {
        const char* name;
        const char* sprite;
        engine::Vec2 at;
        engine::Vec2 size;
    };
    const Piece pieces[] = {
        {"Glow", "field/meat_glow", {9, 21}, {84, 84}},
        {"Sparkle1", "field/meat_sparkle", {-14, 44}, {20, 20}},
        {"Sparkle2", "field/meat_sparkle", {34, 4}, {15, 15}},
    };
    for (const Piece& p : pieces) {
        GameObject& o = s.CreateObject(p.name, &shadow);
        o.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, p.at, p.size);
        auto& image = o.AddComponent<engine::Image>();
        image.SetSprite(p.sprite);
        image.raycastTarget = false;
    }
    shadow.AddComponent<engine::Animator>(MeatDropRig::kRig);
}

}  // namespace kivalor
