/*
 * Assembles the battlefield's scenery under one Backdrop object: a stretched sky with clouds, the
 * landscape pictures, a faint checker board and the night's lights. Picture and Light make the
 * single sprites and lights, and sorting orders decide which layer covers which. The night parts
 * start dark or inactive, and an animator added after them brings them up. The caller gets
 * pointers to the checker board and the night look.
 */
#include "content/Backdrop.h"

#include <string>

#include "battle/BattleRigs.h"
#include "diagnostics/Clouds.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Light2D.h"
#include "engine/NightLook.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

// Drawing orders, back to front.
constexpr int kSkyOrder = -100;
constexpr int kStarsOrder = -99;  // the moon and stars shine through the sky, behind the clouds
// Clouds take consecutive orders from here: the four kinds use −98 to −95. An eighth would get
// −91, the last order still behind the hills.
constexpr int kFirstCloudOrder = -98;
constexpr int kHillsOrder = -90;
constexpr int kGroundOrder = -80;
constexpr int kTreeOrder = -75;
constexpr int kCaveOrder = -70;
constexpr int kCheckerOrder = -60;
constexpr int kFireOrder = -55;
constexpr int kFirefliesOrder = -50;

// The pictures' lower-left corners in the world (their pivots), and the sky's stretch.
constexpr Vec3 kSkyAt{-0.6f, 5.3f, 0};
constexpr float kSkyStretch = 62;  // the 0.2-unit strip across 12.4 units
constexpr Vec3 kHillsAt{-0.6f, 5.4f, 0};
constexpr Vec3 kGroundAt{-0.6f, -0.1f, 0};
constexpr Vec3 kCaveAt{-0.6f, 4.55f, 0};
constexpr Vec3 kTreeAt{11.2f, 5.66f, 0};  // its foot, behind the top-right corner of the field

constexpr int kColumns = 9;
constexpr int kRows = 5;
constexpr float kCheckerAlpha = 0.14f;

// The night's lights.
constexpr Vec3 kMoonAt{8.62f, 6.44f, 0};  // between the egg buttons and the notebook
constexpr Vec3 kCaveFireAt{-0.1f, 5.25f, 0};
constexpr Vec3 kTorchAt{0.44f, 5.86f, 0};
constexpr float kStarPatchWidth = 3;
constexpr Vec3 kStarsAt{-0.6f, 5.45f, 0};

// A cloud: its sprite, its speed (over its order: units a second, negative drifts left).
struct CloudKind {
    const char* sprite;
    float speed;
};
// The position in this list sets the order, and through it the drift as well: 11 over −98 is about
// −0.11 units a second, 21 over −95 about −0.22. Reordering the entries therefore changes their
// pace slightly.
constexpr CloudKind kClouds[] = {
    {"background/cloud_4", 11}, {"background/cloud_1", 16}, {"background/cloud_2", 13}, {"background/cloud_3", 21}};
constexpr float kCloudFloor = 5.8f;  // clouds stay in the sky band above the hills' feet

GameObject& Picture(Scene& scene, GameObject& parent, const std::string& name, const char* sprite, Vec3 at, int order) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().SetPosition(at);
    o.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get(sprite)).sortingOrder = order;
    return o;
}

engine::Light2D& Light(Scene& scene, GameObject& parent, const std::string& name, const char* sprite, Vec3 at,
                       float size, Color color, int order) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().SetPosition(at);
    o.transform().SetLocalScale({size, size, 1});
    auto& light = o.AddComponent<engine::Light2D>();
    // The light holds only a pointer, so the sprite must outlive it.
    light.sprite = &engine::Sprites::Get(sprite);
    light.color = color;
    light.intensity = 0;  // the night look's animator turns it up
    light.sortingOrder = order;
    return light;
}

void BuildSky(Scene& scene, GameObject& root) {
    GameObject& sky = Picture(scene, root, "Sky", "background/sky", kSkyAt, kSkyOrder);
    sky.transform().SetLocalScale({kSkyStretch, 1, 1});
    int order = kFirstCloudOrder;
    for (const CloudKind& kind : kClouds) {
        GameObject& cloud = Picture(scene, root, "Cloud " + std::to_string(order - kFirstCloudOrder + 1), kind.sprite,
                                    {0, 0, 0}, order);
        cloud.GetComponent<engine::SpriteRenderer>()->color = Color(1, 1, 1, 0.96f);
        auto& drift = cloud.AddComponent<Clouds>();
        drift.speed = kind.speed;
        drift.skyFloor = kCloudFloor;
        ++order;
    }
}

GameObject& BuildCheckerBoard(Scene& scene, GameObject& root) {
    GameObject& board = scene.CreateObject("Checker Board", &root);
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            // Column 1, row 1 sums to 2 and gets a square; column 1, row 2 sums to 3 and is
            // skipped. Of the 45 places, 23 are filled.
            if ((column + row) % 2 != 0) continue;  // every other square, starting with the corners
            GameObject& square =
                Picture(scene, board, "Square " + std::to_string(column) + "," + std::to_string(row),
                        "background/checker", {static_cast<float>(column), static_cast<float>(row), 0}, kCheckerOrder);
            square.GetComponent<engine::SpriteRenderer>()->color = Color(1, 1, 1, kCheckerAlpha);
        }
    }
    return board;
}

void BuildFireflies(Scene& scene, GameObject& night) {
    GameObject& o = scene.CreateObject("Fireflies", &night);
    o.transform().SetPosition({5.2f, 2.6f, 0});
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.duration = 10;
    ps.looping = true;
    ps.startLifetime = {3.5f, 6};
    ps.startSpeed = {0.05f, 0.22f};
    ps.startSize = {0.1f, 0.2f};
    ps.startColor = {Color::FromBytes(214, 255, 120), Color::FromBytes(255, 236, 140)};
    ps.gravityModifier = -0.004f;  // they rise a little as they go
    ps.maxParticles = 24;
    // Three a second, each living at most 6 s, makes about 18 at once, so the cap of 24 isn't
    // normally reached.
    ps.rateOverTime = 3;
    ps.shape.kind = engine::ParticleShape::Kind::Box;
    // Around the centre at 5.2, 2.6 this spans x from −0.05 to 10.45 and y from 0.1 to 5.1, which
    // takes in the whole board of lanes.
    ps.shape.boxSize = {10.5f, 5};
    ps.simulationSpace = engine::ParticleSpace::World;
    // White colour keys leave each firefly its start colour; only the alpha changes. It peaks at
    // 20 % and 60 % of the life with a dip to 0.3 between, so one that lives 5 s glows brightest
    // at 1 s and 3 s.
    ps.colorOverLifetime = engine::Gradient({{Color::White(), 0}, {Color::White(), 1}},
                                            {{0, 0}, {1, 0.2f}, {0.3f, 0.4f}, {1, 0.6f}, {0, 1}});
    ps.sprite = &engine::Sprites::Get("background/glow");
    ps.material.additive = true;
    ps.sortingOrder = kFirefliesOrder;
    o.SetActive(false);  // the night look's animator lets them out at dusk
}

GameObject& BuildNightLook(Scene& scene, GameObject& root) {
    GameObject& night = scene.CreateObject("Night Look", &root);
    night.AddComponent<engine::NightLook>();
    GameObject& stars = scene.CreateObject("Stars", &night);
    for (int patch = 0; patch < 5; ++patch) {
        // Every other patch mirrored, so the repeat doesn't show.
        bool mirrored = patch % 2 == 1;
        // A mirrored patch extends to the left of its pivot, so it is placed one patch width
        // further right. Patch 0 covers −0.6 to 2.4; patch 1 sits at 5.4 and reaches back to 2.4,
        // where patch 0 ends. The five together run from −0.6 to 14.4 without a gap.
        float x = kStarsAt.x + kStarPatchWidth * static_cast<float>(patch + (mirrored ? 1 : 0));
        engine::Light2D& light = Light(scene, stars, "Patch " + std::to_string(patch + 1), "background/stars",
                                       {x, kStarsAt.y, 0}, 1, Color(0.9f, 0.92f, 1.0f), kStarsOrder);
        // Replaces the uniform scale set by Light, since only x may be flipped.
        light.transform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
        // Light leaves the intensity at 0, which would keep the stars dark even with their parent
        // switched on.
        light.intensity = 1;  // the patch shows while Stars is active
    }
    // Switching off the parent hides all five patches at once, so a single flag shows or hides the
    // whole starry sky.
    stars.SetActive(false);
    Light(scene, night, "Moon Halo", "background/glow", kMoonAt, 2.2f, Color(0.42f, 0.46f, 0.6f), kStarsOrder);
    Light(scene, night, "Moon", "background/moon", kMoonAt, 1, Color(1, 0.97f, 0.86f), kStarsOrder);
    Light(scene, night, "Cave Fire", "background/glow", kCaveFireAt, 2.0f, Color(0.95f, 0.5f, 0.16f), kFireOrder);
    Light(scene, night, "Torch", "background/glow", kTorchAt, 1.1f, Color(1, 0.62f, 0.24f), kFireOrder);
    BuildFireflies(scene, night);
    // Added last, once every part it animates exists.
    night.AddComponent<engine::Animator>(NightLookRig::kRig);
    return night;
}

}  // namespace

BattlefieldBackdrop BuildBattlefieldBackdrop(Scene& scene) {
    GameObject& root = scene.CreateObject("Backdrop");
    BuildSky(scene, root);
    Picture(scene, root, "Hills", "background/hills", kHillsAt, kHillsOrder);
    Picture(scene, root, "Ground", "background/ground", kGroundAt, kGroundOrder);
    Picture(scene, root, "Tree", "background/tree", kTreeAt, kTreeOrder);
    Picture(scene, root, "Cave", "background/cave", kCaveAt, kCaveOrder);
    // Both pointers refer to objects below the Backdrop root and own nothing, so they are good
    // only while those objects exist.
    BattlefieldBackdrop made;
    made.checkerBoard = &BuildCheckerBoard(scene, root);
    made.nightLook = &BuildNightLook(scene, root);
    return made;
}

}  // namespace kivalor
