/*
 * Assembles the scene from helpers that each build one group of objects, and registers the whole
 * as a developer scene. The dragon rig has to come before the bolt, because its ShowcaseMotion
 * drives both: BuildBolt() reads the end points from that component and hands it the line to
 * redraw. Sprites come from ShowcaseArt, which sees to its atlas when a picture is asked for. The
 * sorting orders form one scale across the helpers and the caption canvas, so a new object's order
 * must be chosen against all of them.
 */
#include "content/ShowcaseScene.h"

#include <string>

#include "content/ShowcaseArt.h"
#include "content/ShowcaseClicks.h"
#include "content/ShowcaseInterface.h"
#include "content/ShowcaseMotion.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Vec3;

// An egg of 80 pixels at 100 per unit and a scale of 1.3 is 1.04 units tall, so the row spans y
// 1.18 to 2.22 and clears the captions centred on 0.78.
constexpr float kEffectRowY = 1.7f;
constexpr float kGlowHdr = 8.474335f;  // the designers' HDR glow intensity

SpriteRenderer& AddSprite(Scene& scene, const std::string& name, const engine::Sprite& sprite, Vec3 at, int order,
                          GameObject* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    // The position is local to the parent when there is one, and in world space otherwise.
    if (parent != nullptr)
        o.transform().SetLocalPosition(at);
    else
        o.transform().SetPosition(at);
    auto& r = o.AddComponent<SpriteRenderer>(&sprite);
    r.sortingOrder = order;
    return r;
}

void BuildEffectRow(Scene& scene) {
    struct Effect {
        const char* name;
        void (*apply)(Material&);
    };
    // Kept as plain function pointers, so these lambdas can't capture anything. The order must
    // match the caption names in ShowcaseInterface.cpp, which are placed by index.
    const Effect effects[] = {
        {"plain", [](Material&) {}},
        {"hue 60", [](Material& m) { m.SetFloat(Material::kHue, 60); }},
        {"hue 180", [](Material& m) { m.SetFloat(Material::kHue, 180); }},
        {"glow",
         [](Material& m) {
             m.SetFloat(Material::kGlow, 1);
             // The channels go far above 1, to about 8.47 red and 3.81 green.
             m.SetColor(Material::kGlowColor, Color(1.0f * kGlowHdr, 0.45f * kGlowHdr, 0, 1));
         }},
        {"frozen", [](Material& m) { m.SetFloat(Material::kFrozen, 1); }},
        {"shine", [](Material& m) { m.SetFloat(Material::kShineWithTime, 1); }},
        {"additive", [](Material& m) { m.additive = true; }},
    };
    // Seven eggs at steps of 1.5 run from -4.5 to 4.5, which centres the row on x = 0.
    float x = -4.5f;
    for (const Effect& e : effects) {
        auto& egg = AddSprite(scene, std::string("Egg ") + e.name, ShowcaseArt::Egg(), {x, kEffectRowY, 0}, 10);
        egg.gameObject().transform().SetLocalScale({1.3f, 1.3f, 1});
        e.apply(egg.material);
        x += 1.5f;
    }
}

ShowcaseMotion& BuildDragonRig(Scene& scene) {
    GameObject& rig = scene.CreateObject("Dragon rig");
    rig.transform().SetPosition({-3.6f, -0.4f, 0});
    auto& motion = rig.AddComponent<ShowcaseMotion>();
    // The parts hang from this inner object, not from the rig itself. ShowcaseMotion overwrites
    // its local y to make the dragon bob, which on the rig would wipe out the -0.4 set above.
    GameObject& body = scene.CreateObject("Body", &rig);
    motion.body = body;
    auto& torso = AddSprite(scene, "Torso", ShowcaseArt::Disc(), {0, 0, 0}, 6, &body);
    torso.color = Color::FromBytes(236, 122, 52);
    torso.gameObject().transform().SetLocalScale({1.5f, 1.1f, 1});
    auto& head = AddSprite(scene, "Head", ShowcaseArt::Disc(), {0.62f, 0.42f, 0}, 7, &body);
    head.color = Color::FromBytes(246, 146, 70);
    head.gameObject().transform().SetLocalScale({0.8f, 0.72f, 1});
    auto& eye = AddSprite(scene, "Eye", ShowcaseArt::Disc(), {0.78f, 0.5f, 0}, 8, &body);
    eye.color = Color::FromBytes(40, 24, 20);
    eye.gameObject().transform().SetLocalScale({0.14f, 0.16f, 1});
    auto& belly = AddSprite(scene, "Belly", ShowcaseArt::Disc(), {0.1f, -0.12f, 0}, 7, &body);
    belly.color = Color::FromBytes(252, 220, 150);
    belly.gameObject().transform().SetLocalScale({0.85f, 0.6f, 1});
    // Order 5 puts this wing behind the torso at 6, while the right one at 9 lies over the whole
    // body. The wing sprite's pivot is 5% in from its left edge, so rotating it swings the wing
    // about its root; the angles come from ShowcaseMotion.
    auto& left = AddSprite(scene, "Left wing", ShowcaseArt::Wing(), {-0.15f, 0.3f, 0}, 5, &body);
    left.color = Color::FromBytes(200, 80, 60);
    auto& right = AddSprite(scene, "Right wing", ShowcaseArt::Wing(), {0.05f, 0.3f, 0}, 9, &body);
    right.color = Color::FromBytes(220, 96, 66);
    motion.leftWing = left.gameObject();
    motion.rightWing = right.gameObject();
    return motion;
}

void BuildBolt(Scene& scene, ShowcaseMotion& motion) {
    GameObject& o = scene.CreateObject("Lightning");
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.startWidth = 0.09f;
    line.endWidth = 0.03f;
    line.colorGradient = engine::Gradient::Between(Color(1, 1, 1, 1), Color(0.55f, 0.75f, 1, 0.8f));
    line.material.additive = true;
    line.sortingOrder = 20;
    // A straight line between the end points, until the first Rebolt() replaces it.
    line.SetPositions({Vec3(motion.boltFrom), Vec3(motion.boltTo)});
    motion.bolt = line;
}

void BuildSparks(Scene& scene) {
    GameObject& o = scene.CreateObject("Sparks");
    o.transform().SetPosition({4.4f, -0.1f, 0});
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.duration = 1.2f;
    ps.looping = true;
    // Nothing trickles out: the sparks come from the burst of 40 at the start of each 1.2-second
    // loop. They live 1 second at most, so one burst has faded before the next begins.
    ps.rateOverTime = 0;
    ps.bursts = {{0, 40}};
    ps.startLifetime = {0.5f, 1.0f};
    ps.startSpeed = {1.5f, 3.5f};
    ps.startSize = {0.1f, 0.25f};
    ps.startColor = {Color(1, 0.95f, 0.5f), Color(1, 0.5f, 0.1f)};
    ps.gravityModifier = 0.25f;
    ps.shape.kind = engine::ParticleShape::Kind::Circle;
    ps.shape.radius = 0.1f;
    ps.simulationSpace = engine::ParticleSpace::World;
    // White throughout, so the start colour keeps its hue and just the alpha falls to 0.
    ps.colorOverLifetime = engine::Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    ps.sprite = &ShowcaseArt::Spark();
    ps.material.additive = true;
    ps.sortingOrder = 30;
}
}  // namespace

void BuildShowcaseScene(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().backgroundColor = Color::FromBytes(38, 50, 84);
    cam.AddComponent<CameraForceAspectRatio>();
    cam.AddComponent<ShowcaseClicks>();

    BuildEffectRow(scene);
    ShowcaseMotion& motion = BuildDragonRig(scene);
    BuildBolt(scene, motion);
    BuildSparks(scene);
    BuildShowcaseInterface(scene);
    // Order 50 is the highest in the scene, above the captions at 40 and the sparks at 30, so none
    // of them covers the square.
    AddSprite(scene, "Test square", ShowcaseArt::GreenSquare(), {kGreenSquareCentre.x, kGreenSquareCentre.y, 0}, 50);
}

// Passes the builder on as a callback and creates no objects itself.
void RegisterShowcaseScene(int buildIndex) {
    engine::SceneManager::RegisterDeveloperScene(buildIndex, kShowcaseSceneName, BuildShowcaseScene);
}

}  // namespace kivalor
