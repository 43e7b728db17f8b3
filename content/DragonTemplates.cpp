#include "content/DragonTemplates.h"

#include <string>

#include "battle/Templates.h"
#include "combat/HealthControl.h"
#include "content/FieldParts.h"
#include "content/TornadoParts.h"
#include "dragons/Defender_Crystal.h"
#include "dragons/Defender_Emerald.h"
#include "dragons/Defender_Ruby.h"
#include "dragons/Defender_Topaz.h"
#include "dragons/Defender_Tornado.h"
#include "dragons/EmeraldLavaBall.h"
#include "dragons/Lightning.h"
#include "dragons/ProjectileControl.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/LineRenderer.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "field/AnimationEventRelay.h"
#include "field/DefenderTuning.h"
#include "field/DragonRigs.h"
#include "field/Egg.h"
#include "field/EggBehavior.h"
#include "field/FieldLayers.h"

namespace kivalor {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kShotZ = 1.5f;  // shots fly behind the grid's collider, so they never take the pointer
constexpr float kModelY = -0.4f;

// What every dragon shares: the square collider the soldiers fight and the pointer presses (tag
// "Defender", on the taken-square layer), its health and bar, its drawing group, its animated
// "Model" (whose events go to the dragon), its square tint (a copy of it marks a move's
// destination) and its freeze effect. The kind's component is added by the caller, last.
struct DragonParts {
    GameObject* model = nullptr;
    GameObject* square = nullptr;
    HealthControl* health = nullptr;
    engine::SortingGroup* group = nullptr;
    engine::Animator* animator = nullptr;
};

DragonParts DragonBase(GameObject& root, int kind, const char* rig, float squareWidth) {
    const KindTuning& tuning = DefenderTuning::Current().Of(kind);
    engine::Scene& s = root.GetScene();
    DragonParts parts;
    root.SetTag("Defender");
    root.SetLayer(FieldLayers::kDefenderSquare);
    auto& collider = root.AddComponent<engine::BoxCollider>(engine::Vec2{squareWidth, 1});
    collider.offset = {-(squareWidth - 1) / 2, 0};
    parts.health = &root.AddComponent<HealthControl>();
    parts.health->maxHealth = tuning.health;
    parts.health->currentHealth = tuning.health;
    Defender::WireHealth(*parts.health);
    parts.group = &root.AddComponent<engine::SortingGroup>();
    parts.model = &s.CreateObject("Model", &root);
    parts.model->transform().SetLocalPosition({0, kModelY, 0});  // standing on its square, feet near the bottom
    parts.animator = &parts.model->AddComponent<engine::Animator>(rig);
    parts.model->AddComponent<AnimationEventRelay>();
    // The tint of its square (both squares of a large dragon), placed by the dragon's own square so a
    // copy of it at a destination covers the same squares there.
    const bool large = squareWidth > 1;
    parts.square = &s.CreateObject("Square", &root);
    parts.square->SetLayer(FieldLayers::kDefenderSquare);
    auto& tint = parts.square->AddComponent<engine::SpriteRenderer>(
        &engine::Sprites::Get(large ? "field/square_tint_large" : "field/square_tint"));
    tint.color = Color(1, 0, 0, 0.4f);
    tint.sortingOrder = -5;
    parts.square->AddComponent<engine::BoxCollider>(engine::Vec2{squareWidth, 1}).offset = {-(squareWidth - 1) / 2, 0};
    parts.square->SetActive(false);
    FieldParts::Burst(root, "Freeze", {0, 0.3f, 0}, Color(0.75f, 0.92f, 1), 24, 1.5f, 0.6f);
    // Its body as the wizards' lightning looks for it: a layer that meets nothing, only asked, and
    // far behind the grid so the pointer never takes it for the dragon or its square.
    GameObject& body = s.CreateObject("Spell Body", &root);
    body.SetLayer(FieldLayers::kDefenderBody);
    body.transform().SetLocalPosition({0, 0.1f, 5});
    body.AddComponent<engine::BoxCollider>(engine::Vec2{0.7f, 0.8f}).isTrigger = true;
    return parts;
}

void FinishDragon(Defender& dragon, const DragonParts& parts, int kind) {
    dragon.animator = parts.animator;
    dragon.sortingGroup = parts.group;
    dragon.occupiedSquareMarker = parts.square;
    dragon.moveSpeed = DefenderTuning::Current().Of(kind).moveSpeed;
    dragon.material = engine::Material("Dragon");
    dragon.freezeSound = engine::AudioClips::Get("dragonFreeze");
}

engine::GameObject& Tagged(engine::SpriteRenderer& r) {
    r.gameObject().SetTag(Defender::kMaterialTag);
    return r.gameObject();
}

// A baby dragon's cut-out parts on its animated model (whose origin is between its feet): the legs
// stand on the ground, the Body above them bobs, squashes and carries the tail, the wings and the
// head, and the head carries the jaw, the eye (whose sprite the rig swaps to blink) and the puff at
// its lips as it shoots. The back wing and leg are the front ones shaded darker. The Ruby and the
// Emerald share the build and the names their rigs' curves use; each has its own drawings.
struct FigureSprites {
    const char* leg;
    const char* wing;
    const char* tail;
    const char* body;
    const char* head;
    const char* jaw;
    const char* puff;
    const char* hit;
};

GameObject& BuildBabyFigure(GameObject& model, const FigureSprites& art) {
    auto part = [](GameObject& parent, const char* name, const char* sprite, Vec3 at,
                   int order) -> engine::SpriteRenderer& {
        engine::SpriteRenderer& r = FieldParts::Picture(parent, name, sprite, at, order);
        Tagged(r);
        return r;
    };
    const Color back(0.78f, 0.72f, 0.74f);
    FieldParts::Picture(model, "Shadow", "enemies/shadow", {0, 0, 0}, 0);
    part(model, "LegBack", art.leg, {-0.17f, 0.14f, 0}, 2).color = back;
    part(model, "LegFront", art.leg, {0.09f, 0.14f, 0}, 8);
    GameObject& body = model.GetScene().CreateObject("Body", &model);
    body.transform().SetLocalPosition({-0.04f, 0.08f, 0});
    part(body, "WingBack", art.wing, {0.07f, 0.45f, 0}, 1).color = back;
    part(body, "Tail", art.tail, {-0.16f, 0.09f, 0}, 3);
    part(body, "Torso", art.body, {0, 0, 0}, 5);
    part(body, "WingFront", art.wing, {-0.03f, 0.38f, 0}, 6);
    GameObject& head = part(body, "Head", art.head, {0.1f, 0.44f, 0}, 7).gameObject();
    part(head, "Jaw", art.jaw, {0.15f, 0.03f, 0}, 8);
    part(head, "Eye", "dragons/ruby_eye", {0.21f, 0.22f, 0}, 9);
    auto& puff = FieldParts::Picture(head, "Puff", art.puff, {0.53f, 0, 0}, 10, {0.35f, 0.35f});
    puff.gameObject().SetActive(false);
    FieldParts::Picture(model, "Flash", art.hit, {0.02f, 0.42f, 0}, 12).gameObject().SetActive(false);
    return head;
}

// The Emerald's gush of lava from its lips, forwards and falling; the rig shows it (it plays as it
// shows) while the dragon spews.
void EmeraldSpew(GameObject& head) {
    auto& spew = FieldParts::Effect(head, EmeraldRig::kSpew, {0.55f, -0.02f, 0});
    spew.playOnAwake = true;
    spew.looping = true;
    spew.rateOverTime = 45;
    spew.startLifetime = 0.7f;
    spew.startSpeed = {3, 4.5f};
    spew.startSize = {0.25f, 0.45f};
    spew.sprite = &engine::Sprites::Get("dragons/flame");
    spew.shape.angle = 18;
    spew.shape.rotation = -90;  // forwards, out of its mouth
    spew.gravityModifier = 0.4f;
    spew.simulationSpace = engine::ParticleSpace::World;
    spew.sortingOrder = 70;
    spew.gameObject().SetActive(false);
}
}  // namespace

void DragonTemplates::BuildRubyFigure(GameObject& model) {
    BuildBabyFigure(model, {"dragons/ruby_leg", "dragons/ruby_wing", "dragons/ruby_tail", "dragons/ruby_body",
                            "dragons/ruby_head", "dragons/ruby_jaw", "dragons/fireball_burst", "dragons/ruby_hit"});
}

void DragonTemplates::BuildEmeraldFigure(GameObject& model) {
    GameObject& head = BuildBabyFigure(
        model, {"dragons/emerald_leg", "dragons/emerald_wing", "dragons/emerald_tail", "dragons/emerald_body",
                "dragons/emerald_head", "dragons/emerald_jaw", "dragons/lava_ball", "dragons/ruby_hit"});
    EmeraldSpew(head);
}

void DragonTemplates::BuildCrystalFigure(GameObject& model) {
    BuildBabyFigure(model,
                    {"dragons/crystal_leg", "dragons/crystal_wing", "dragons/crystal_tail", "dragons/crystal_body",
                     "dragons/crystal_head", "dragons/crystal_jaw", "dragons/crystal_spark", "dragons/ruby_hit"});
}

void DragonTemplates::BuildTornadoFigure(GameObject& model) {
    BuildBabyFigure(model,
                    {"dragons/tornado_leg", "dragons/tornado_wing", "dragons/tornado_tail", "dragons/tornado_body",
                     "dragons/tornado_head", "dragons/tornado_jaw", "dragons/tornado_bite", "dragons/ruby_hit"});
}

void DragonTemplates::BuildTopazFigure(GameObject& model) {
    BuildBabyFigure(model, {"dragons/topaz_leg", "dragons/topaz_wing", "dragons/topaz_tail", "dragons/topaz_body",
                            "dragons/topaz_head", "dragons/topaz_jaw", "dragons/topaz_spark", "dragons/ruby_hit"});
}

namespace {

// The colour of an egg's shell, which its broken halves and flying chips take.
Color ShellColour(int kind) {
    switch (kind) {
        case Egg::Ruby:
            return Color::FromBytes(224, 69, 58);
        case Egg::Emerald:
            return Color::FromBytes(61, 187, 110);
        case Egg::Crystal:
            return Color::FromBytes(228, 242, 255);
        case Egg::Tornado:
            return Color::FromBytes(157, 127, 224);
        case Egg::Topaz:
            return Color::FromBytes(251, 236, 203);
        default:
            return Color::White();
    }
}

// How a dragon's shot looks: a Ruby's fireball, or the Crystal dragon's shard of ice-blue crystal.
struct ShotLook {
    ProjectileControl::DefenderType type;
    const char* ball;
    const char* trail;
    const char* flash;
    Color emberFrom, emberTo, emberFade, impact;
};

constexpr ShotLook kFireballLook{ProjectileControl::DefenderType::Ruby,
                                 "dragons/fireball",
                                 "dragons/fireball_trail",
                                 "dragons/fireball_burst",
                                 Color::FromBytes(255, 224, 138),
                                 Color::FromBytes(255, 157, 59),
                                 Color(0.9f, 0.35f, 0.2f, 0),
                                 Color::FromBytes(255, 170, 60)};
constexpr ShotLook kShardLook{ProjectileControl::DefenderType::Crystal,
                              "dragons/crystal_shard",
                              "dragons/crystal_shard_trail",
                              "dragons/crystal_spark",
                              Color::FromBytes(255, 255, 255),
                              Color::FromBytes(168, 220, 255),
                              Color(0.55f, 0.8f, 1, 0),
                              Color::FromBytes(190, 230, 255)};

// One of a shooting dragon's two shots: a flight that leaves a short trail, its burst on impact and
// (the Ruby's only) the lava look of a red-crystal Ruby.
ProjectileControl& Fireball(GameObject& ruby, const std::string& name, const ShotLook& look = kFireballLook) {
    engine::Scene& s = ruby.GetScene();
    GameObject& shot = s.CreateObject(name, &ruby);
    shot.SetLayer(FieldLayers::kDragonShot);
    shot.transform().SetLocalPosition({0, 0, kShotZ});
    auto& control = shot.AddComponent<ProjectileControl>();
    control.defenderType = look.type;
    control.speed = DefenderTuning::Current().projectileSpeed;
    auto& collider = shot.AddComponent<engine::CircleCollider>(0.15f);
    collider.SetEnabled(false);
    control.ballCollider = collider;
    auto flight = [](GameObject& parent, const char* part, const char* sprite, Color tint) -> engine::ParticleSystem& {
        auto& p = FieldParts::Effect(parent, part, {0, 0, 0});
        p.looping = true;
        p.rateOverTime = 50;
        p.startLifetime = 0.14f;
        p.startSpeed = 0;
        p.startSize = 0.42f;
        p.startColor = tint;
        p.sprite = &engine::Sprites::Get(sprite);
        p.shape.kind = engine::ParticleShape::Kind::Point;
        p.simulationSpace = engine::ParticleSpace::World;
        p.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
        p.sortingOrder = 70;
        return p;
    };
    // The ball itself (a copy a frame, each gone by the next), a soft glow left behind it that shrinks
    // and fades into a short tail, and embers shed along the way; the tail and embers play and stop
    // with the ball.
    auto& ball = flight(shot, "Flight", look.ball, Color::White());
    ball.rateOverTime = 70;
    ball.startSize = 0.44f;
    ball.startLifetime = 0.05f;
    ball.colorOverLifetime = {};
    ball.sortingOrder = 71;
    auto& tail = flight(ball.gameObject(), "Tail", look.trail, Color::White());
    tail.rateOverTime = 80;
    tail.startLifetime = 0.18f;
    tail.startSize = 0.4f;
    tail.sizeOverLifetime = engine::FloatCurve::Linear(1, 0.25f);
    auto& embers = FieldParts::Effect(ball.gameObject(), "Embers", {0, 0, 0});
    embers.looping = true;
    embers.rateOverTime = 36;
    embers.startLifetime = {0.2f, 0.4f};
    embers.startSpeed = {0.2f, 0.6f};
    embers.startSize = {0.06f, 0.12f};
    embers.startColor = {look.emberFrom, look.emberTo};
    embers.gravityModifier = -0.05f;
    embers.shape.kind = engine::ParticleShape::Kind::Circle;
    embers.shape.radius = 0.1f;
    embers.simulationSpace = engine::ParticleSpace::World;
    embers.sizeOverLifetime = engine::FloatCurve::Linear(1, 0.3f);
    embers.colorOverLifetime = engine::Gradient::Between(Color::White(), look.emberFade);
    embers.sortingOrder = 69;
    control.defaultParticles = ball;
    auto& lava = flight(shot, "Lava Flight", "dragons/lava_ball", Color::White());
    lava.gameObject().SetActive(false);
    control.lavaParticles = lava;
    // The impact: sparks thrown out and a jagged flash that swells and fades, both playing when the
    // shot shows its impact.
    auto& impact = FieldParts::Burst(shot, "Impact", {0, 0, 0}, look.impact, 14, 2.2f, 0.35f);
    impact.playOnAwake = true;
    impact.sortingOrder = 71;
    auto& flash = FieldParts::Effect(impact.gameObject(), "Flash", {0, 0, 0});
    flash.playOnAwake = true;
    flash.duration = 0.3f;
    flash.bursts = {{0, 1}};
    flash.startLifetime = 0.28f;
    flash.startSpeed = 0;
    flash.startSize = 0.5f;
    flash.startRotation = {0, 40};
    flash.sprite = &engine::Sprites::Get(look.flash);
    flash.simulationSpace = engine::ParticleSpace::World;
    flash.sizeOverLifetime = engine::FloatCurve({{0, 0.6f}, {0.3f, 1.15f}, {1, 1.3f}});
    flash.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
    flash.sortingOrder = 70;
    impact.gameObject().SetActive(false);
    control.defaultFX = impact.gameObject();
    auto& lavaImpact = FieldParts::Burst(shot, "Lava Impact", {0, 0, 0}, Color::FromBytes(230, 70, 30), 18, 2.4f, 0.4f);
    lavaImpact.playOnAwake = true;
    lavaImpact.sortingOrder = 71;
    lavaImpact.gameObject().SetActive(false);
    control.lavaFX = lavaImpact.gameObject();
    return control;
}

}  // namespace

const char* DragonTemplates::DragonId(int kind) {
    switch (kind) {
        case Egg::Ruby:
            return "ruby";
        case Egg::Emerald:
            return "emerald";
        case Egg::Crystal:
            return "crystal_dragon";
        case Egg::Tornado:
            return "tornado";
        case Egg::Topaz:
            return "topaz";
        default:
            return "";
    }
}

const char* DragonTemplates::EggId(int kind) {
    switch (kind) {
        case Egg::Ruby:
            return "ruby_egg";
        case Egg::Emerald:
            return "emerald_egg";
        case Egg::Crystal:
            return "crystal_egg";
        case Egg::Tornado:
            return "tornado_egg";
        case Egg::Topaz:
            return "topaz_egg";
        default:
            return "";
    }
}

engine::Prefab DragonTemplates::Ruby() {
    return engine::Prefab("ruby", [](GameObject& root) {
        DragonParts parts = DragonBase(root, Egg::Ruby, RubyRig::kRig, 1);
        DragonTemplates::BuildRubyFigure(*parts.model);
        // In hierarchy order the blue crystal's aura is the second effect, after the freeze.
        auto& aura = FieldParts::Effect(root, "Blue Aura", {0, 0.2f, 0});
        aura.looping = true;
        aura.rateOverTime = 12;
        aura.startLifetime = 0.8f;
        aura.startSpeed = 0.4f;
        aura.startSize = {0.06f, 0.12f};
        aura.startColor = Color(0.3f, 0.6f, 1);
        aura.shape.kind = engine::ParticleShape::Kind::Circle;
        aura.shape.radius = 0.35f;
        auto& green = FieldParts::Burst(root, "Green Hit", {0, 0.3f, 0}, Color(0.3f, 1, 0.4f), 16, 1.6f, 0.5f);
        GameObject& firepoint = root.GetScene().CreateObject("Fire Point", &root);
        firepoint.transform().SetLocalPosition({0.5f, 0.07f, kShotZ});  // the mouth
        auto& ruby = root.AddComponent<Defender_Ruby>();
        FinishDragon(ruby, parts, Egg::Ruby);
        ruby.attackInterval = DefenderTuning::Current().rubyAttackInterval;
        ruby.firepoint = firepoint;
        ruby.greenCrystalHit = green;
        ruby.projectile[0] = Fireball(root, "Fireball 1");
        ruby.projectile[1] = Fireball(root, "Fireball 2");
        FieldParts::LifeBar(root, *parts.health, {0, -0.42f, 0}, 0.6f);
    });
}

// The Emerald hatches on the field only in its cut-scene, where it shows off its spew; in battle the
// mascot carries it. It never attacks from a square, so it has no life bar.
engine::Prefab DragonTemplates::Emerald() {
    return engine::Prefab("emerald", [](GameObject& root) {
        DragonParts parts = DragonBase(root, Egg::Emerald, EmeraldRig::kRig, 1);
        DragonTemplates::BuildEmeraldFigure(*parts.model);
        FinishDragon(root.AddComponent<Defender_Emerald>(), parts, Egg::Emerald);
    });
}

// The Crystal dragon: its square is where it headbutts (the soldiers that fight it touch it there),
// two shards for the red crystal, the blue crystal's dust (copied onto every enemy it headbutts) and
// the green crystal's sparkle when hit.
engine::Prefab DragonTemplates::Crystal() {
    return engine::Prefab("crystal_dragon", [](GameObject& root) {
        DragonParts parts = DragonBase(root, Egg::Crystal, CrystalRig::kRig, 1);
        DragonTemplates::BuildCrystalFigure(*parts.model);
        auto& dust = FieldParts::Effect(root, CrystalRig::kDust, {-0.1f, -0.22f, 0});
        dust.looping = true;
        dust.rateOverTime = 26;
        dust.startLifetime = {0.6f, 1.0f};
        dust.startSpeed = {0.25f, 0.6f};
        dust.startSize = {0.16f, 0.3f};
        dust.startColor = {Color::FromBytes(127, 211, 240, 220), Color::FromBytes(223, 246, 255, 230)};
        dust.sprite = &engine::Sprites::Get("dragons/crystal_dust");
        dust.shape.kind = engine::ParticleShape::Kind::Circle;
        dust.shape.radius = 0.3f;
        dust.gravityModifier = -0.06f;
        dust.simulationSpace = engine::ParticleSpace::World;
        dust.sizeOverLifetime = engine::FloatCurve({{0, 0.5f}, {0.3f, 1}, {1, 0.6f}});
        dust.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
        dust.sortingOrder = 69;
        auto& glints = FieldParts::Effect(root, "Glints", {0.02f, 0.05f, 0});
        glints.looping = true;
        glints.rateOverTime = 7;
        glints.startLifetime = {0.35f, 0.6f};
        glints.startSpeed = 0;
        glints.startSize = {0.12f, 0.22f};
        glints.startRotation = {0, 45};
        glints.sprite = &engine::Sprites::Get("dragons/crystal_spark");
        glints.shape.kind = engine::ParticleShape::Kind::Circle;
        glints.shape.radius = 0.32f;
        glints.sizeOverLifetime = engine::FloatCurve({{0, 0.2f}, {0.35f, 1}, {1, 0}});
        glints.sortingOrder = 13;
        auto& green = FieldParts::Burst(root, "Green Hit", {0, 0.3f, 0}, Color(0.3f, 1, 0.4f), 16, 1.6f, 0.5f);
        GameObject& firepoint = root.GetScene().CreateObject("Fire Point", &root);
        firepoint.transform().SetLocalPosition({0.45f, 0.07f, kShotZ});  // the crystal horn
        auto& crystal = root.AddComponent<Defender_Crystal>();
        FinishDragon(crystal, parts, Egg::Crystal);
        crystal.firepoint = firepoint;
        crystal.greenCrystalHit = green;
        crystal.dustTrailParticles = dust;
        crystal.shineSparkles = glints;
        crystal.projectile[0] = Fireball(root, "Shard 1", kShardLook);
        crystal.projectile[1] = Fireball(root, "Shard 2", kShardLook);
        FieldParts::LifeBar(root, *parts.health, {0, -0.42f, 0}, 0.6f);
    });
}

// The Tornado blows the enemies of its lane back with its wings, and bites what reaches it.
engine::Prefab DragonTemplates::Tornado() {
    return engine::Prefab("tornado", [](GameObject& root) {
        DragonParts parts = DragonBase(root, Egg::Tornado, TornadoRig::kRig, 1);
        DragonTemplates::BuildTornadoFigure(*parts.model);
        auto& tornado = root.AddComponent<Defender_Tornado>();
        FinishDragon(tornado, parts, Egg::Tornado);
        tornado.maxStamina = DefenderTuning::Current().tornadoStamina;
        TornadoParts::Build(root, tornado);
        FieldParts::LifeBar(root, *parts.health, {0, -0.42f, 0}, 0.6f);
    });
}

namespace {
constexpr int kTopazBoltOrder = 80;  // over every lane's enemies
}  // namespace

engine::Prefab DragonTemplates::TopazShock() {
    return engine::Prefab("topaz_shock", [](GameObject& fx) {
        auto& crackle = FieldParts::Effect(fx, "Crackle", {0, 0.1f, 0});
        crackle.playOnAwake = true;
        crackle.looping = true;
        crackle.duration = 0.5f;
        crackle.rateOverTime = 14;
        crackle.startLifetime = {0.08f, 0.16f};
        crackle.startSpeed = 0;
        crackle.startSize = {0.35f, 0.6f};
        crackle.startRotation = {0, 360};
        crackle.sprite = &engine::Sprites::Get("dragons/topaz_shock");
        crackle.shape.kind = engine::ParticleShape::Kind::Circle;
        crackle.shape.radius = 0.2f;
        crackle.sortingOrder = 30;
        auto& sparks = FieldParts::Burst(fx, "Sparks", {0, 0.1f, 0}, Color::FromBytes(255, 240, 184), 10, 2, 0.3f);
        sparks.playOnAwake = true;
        sparks.sprite = &engine::Sprites::Get("dragons/topaz_spark");
        sparks.startSize = {0.1f, 0.18f};
        sparks.sortingOrder = 31;
    });
}

// The Topaz stands on two squares (the collider, its tint and the figure span its own square and the
// one to its left). It carries the bolt's caster at its nose, with the template of the bolt's lines.
engine::Prefab DragonTemplates::Topaz() {
    return engine::Prefab("topaz", [](GameObject& root) {
        engine::Scene& s = root.GetScene();
        DragonParts parts = DragonBase(root, Egg::Topaz, TopazRig::kRig, 2);
        parts.model->transform().SetLocalPosition({-0.45f, kModelY, 0});
        DragonTemplates::BuildTopazFigure(*parts.model);
        auto& green = FieldParts::Burst(root, "Green Hit", {-0.5f, 0.3f, 0}, Color(0.3f, 1, 0.4f), 20, 1.8f, 0.5f);
        GameObject& caster = s.CreateObject(TopazRig::kBolt, &root);
        caster.transform().SetLocalPosition({0.42f, 0.28f, 0});  // the tip of its snout
        auto& bolt = caster.AddComponent<Lightning>();
        GameObject& lineObject = s.CreateObject("Bolt Line", &caster);
        auto& line = lineObject.AddComponent<engine::LineRenderer>();
        line.startWidth = bolt.width;
        line.endWidth = 0.045f;
        line.colorGradient = engine::Gradient::Between(Color::FromBytes(255, 252, 225), Color::FromBytes(255, 214, 90));
        line.sortingOrder = kTopazBoltOrder;
        lineObject.SetActive(false);
        bolt.lineRenderer = line;
        bolt.shockFX = DragonTemplates::TopazShock();
        auto& topaz = root.AddComponent<Defender_Topaz>();
        FinishDragon(topaz, parts, Egg::Topaz);
        topaz.lightning = bolt;
        topaz.greenCrystalHit = green;
        FieldParts::LifeBar(root, *parts.health, {-0.5f, -0.42f, 0}, 1.2f);
    });
}

engine::Prefab DragonTemplates::EggOf(int kind, const char* dragonId) {
    std::string id = EggId(kind);
    std::string dragon = dragonId;
    return engine::Prefab(id, [kind, dragon](GameObject& root) {
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<engine::Animator>(DragonEggRig::kRig);
        // The whole egg with its crack over it (the rig shows and widens the crack), and the two
        // halves it breaks into, white shell tinted to the egg's colour.
        std::string shell = std::string("dragons/egg_") + Egg::Name(kind);
        const Color colour = ShellColour(kind);
        FieldParts::Picture(root, "Shadow", "enemies/shadow", {0, -0.37f, 0}, 0, {0.8f, 1});
        auto& whole = FieldParts::Picture(root, "Shell", shell, {0, -0.35f, 0}, 2, {0.7f, 0.7f});
        FieldParts::Picture(whole.gameObject(), "Crack", "dragons/egg_crack", {0, 0, 0}, 3)
            .gameObject()
            .SetActive(false);
        auto& bottom = FieldParts::Picture(root, "Bottom", "dragons/egg_broken", {0, -0.35f, 0}, 2, {0.7f, 0.7f});
        bottom.color = colour;
        bottom.gameObject().SetActive(false);
        auto& top = FieldParts::Picture(root, "Top", "dragons/egg_top", {0, 0.08f, 0}, 4, {0.7f, 0.7f});
        top.color = colour;
        top.gameObject().SetActive(false);
        auto& burst = FieldParts::Burst(root, "Shell Burst", {0, 0.05f, 0}, colour, 14, 2, 0.5f);
        burst.gravityModifier = 0.3f;
        auto& egg = root.AddComponent<EggBehavior>();
        egg.templateKind = kind;
        egg.explosionParticles = burst;
        if (const TemplateInfo* info = Templates::Find(dragon)) egg.defenderPrefab = info->prefab;
    });
}

engine::Prefab DragonTemplates::LavaBall() {
    return engine::Prefab("lava_ball", [](GameObject& root) {
        const engine::Color lava(1, 0.45f, 0.1f);
        auto& ball = root.AddComponent<EmeraldLavaBall>();
        FieldParts::Picture(root, "Ball", "dragons/lava_ball", {0, 0, 0}, 90, {0.6f, 0.6f});
        // The burning trail while it flies.
        auto& trail = FieldParts::Effect(root, "Lava", {0, 0, 0});
        trail.playOnAwake = true;
        trail.looping = true;
        trail.rateOverTime = 30;
        trail.startLifetime = {0.3f, 0.5f};
        trail.startSpeed = {0.2f, 0.6f};
        trail.startSize = {0.15f, 0.3f};
        trail.sprite = &engine::Sprites::Get("dragons/flame");
        trail.simulationSpace = engine::ParticleSpace::World;
        ball.lavaBall = trail;
        // The burst burns whoever its drops touch, as the mascot's flames do.
        auto& burst = FieldParts::Burst(root, "Explosion", {0, 0, 0}, lava, 40, 3.5f, 0.6f);
        burst.gameObject().SetTag("Status: Death");
        burst.sprite = &engine::Sprites::Get("dragons/flame");
        burst.startSize = {0.25f, 0.45f};
        burst.collision.enabled = true;
        burst.collision.collidesWith = FieldLayers::OutsideField();
        ball.explosion = burst;
        ball.launchFX = engine::Prefab("lava_launch", [lava](GameObject& fx) {
            FieldParts::Burst(fx, "Spit", {0, 0, 0}, lava, 12, 1.5f, 0.4f);
        });
    });
}

void DragonTemplates::RegisterAll() {
    // The dragons first: each egg takes its dragon's recipe when it is registered.
    Templates::Register("ruby", TemplateInfo{Ruby()});
    Templates::Register("emerald", TemplateInfo{Emerald()});
    Templates::Register("crystal_dragon", TemplateInfo{Crystal()});
    Templates::Register("tornado", TemplateInfo{Tornado()});
    Templates::Register("topaz", TemplateInfo{Topaz()});
    for (int kind : {Egg::Ruby, Egg::Emerald, Egg::Crystal, Egg::Tornado, Egg::Topaz})
        Templates::Register(EggId(kind), TemplateInfo{EggOf(kind, DragonId(kind))});
    Templates::Register("lava_ball", TemplateInfo{LavaBall()});
}

}  // namespace kivalor
