/*
 * Assembles the steam machine, its shots and its life bar object by object. Each recipe is a
 * Prefab wrapping a function that fills in an empty root, and Register stores the machine's recipe
 * under kId. When the machine is built, BuildBoss makes the figure first, then looks up its head,
 * cannon and funnel by path to hang the weak spot and effects on them. It also hands the Boss
 * component the recipes for the fireball, target mark and plasma ball, and the plasma ball carries
 * the floor fire's recipe in turn. The life bar is built separately, straight onto a canvas, and
 * shares a tag constant with Boss.
 */
#include "content/BossTemplates.h"

#include "battle/Templates.h"
#include "combat/Boss.h"
#include "combat/BossFloorFire.h"
#include "combat/BossPlasmaBall.h"
#include "combat/BossRig.h"
#include "combat/HealthControl.h"
#include "content/EnemyTemplates.h"
#include "content/UiKit.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/Body2D.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "field/FieldLayers.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using engine::Vec3;

constexpr float kBodyScale = 0.8f;
// The figure stands a little ahead of its place, so that at the field's edge its cab is in sight too.
constexpr float kFigureShift = -0.42f;
// Shared by the three wheels and the rod, so the rod stays level with the axles when this changes.
constexpr float kWheelY = -0.14f;
// Where its parts sit in the body (the rig's curves move them from here).
constexpr Vec2 kHullAt{0.05f, -0.12f};
constexpr Vec2 kFunnelAt{-0.5f, 0.82f};
constexpr Vec2 kCannonAt{0.75f, 1.16f};
// The iron head rides low at the front, like a ram: the dragons' shots fly straight into it.
constexpr Vec2 kHeadAt{-0.8f, 0.15f};
// Measured from the head, since the jaw is the head's child. In body units it rests at (-0.93,
// 0.06).
constexpr Vec2 kJawAt{-0.13f, -0.09f};
constexpr Vec2 kMuzzleAt{-0.62f, 0.27f};  // the mortar's mouth, in the cannon
constexpr Vec2 kMouthAt{-0.6f, -0.12f};   // the iron head's mouth, in the head
// Drawn in front of the soldiers of its row and behind the lane warning and the shots.
constexpr int kWarningOrder = 7;
// The draw orders build on each other: floor flames at 320, bursts at 325, a shot's trail at 329
// and the shot itself at 330. Keep the gap of ten between kFireOrder and kShotOrder, or the bursts
// will cover the shots.
constexpr int kShotOrder = 330;
// Above the lane's chevrons at 7 and the floor fire's scorch at 8, so a target mark stays readable
// on both.
constexpr int kMarkOrder = 9;
constexpr int kFireOrder = 320;
const Color kSmoke{0.9f, 0.9f, 0.92f, 0.8f};
const Color kFlame{1, 0.72f, 0.25f, 1};

// Common start of the particle effects here: a child object at the given offset, with its sprite
// and order set. Particles live in world space, so those already thrown stay where they were born
// while the parent moves on. The caller fills in rate, life, speed and colour through the returned
// reference.
ParticleSystem& Effect(GameObject& parent, const char* name, Vec2 at, const char* sprite, int order) {
    GameObject& o = parent.GetScene().CreateObject(name, &parent);
    o.transform().SetLocalPosition({at, 0});
    auto& fx = o.AddComponent<ParticleSystem>();
    fx.sprite = &engine::Sprites::Get(sprite);
    fx.sortingOrder = order;
    fx.simulationSpace = engine::ParticleSpace::World;
    return fx;
}

// A burst of flame and sparks thrown out round a point: the muzzle flash, the fireball's blast.
ParticleSystem& FlameBurst(GameObject& parent, const char* name, Vec2 at, int count, float speed, float size) {
    ParticleSystem& fx = Effect(parent, name, at, "enemies/chemist/flame", kFireOrder + 5);
    // Off by default, so a burst waits to be played from code. Callers that want it to go off when
    // its object is switched on set this back to true.
    fx.playOnAwake = false;
    fx.looping = false;
    fx.duration = 0.5f;
    // With no steady rate, the single burst at time 0 throws out the whole count at once, and
    // without looping it happens once per play.
    fx.rateOverTime = 0;
    fx.bursts = {{0, count}};
    fx.startColor = Color(1, 0.85f, 0.35f, 1);
    fx.startLifetime = {0.25f, 0.55f};
    // The slowest spark gets 40 % of the given speed, which fills the burst instead of leaving a
    // thin ring. For the muzzle's 1.6 the range is 0.64 to 1.6.
    fx.startSpeed = {speed * 0.4f, speed};
    fx.startSize = {size * 0.5f, size};
    fx.startRotation = {0, 360};
    fx.shape.kind = engine::ParticleShape::Kind::Circle;
    fx.shape.radius = 0.1f;
    // Sparks shrink to 30 % while their tint goes to a transparent red, so they burn out instead
    // of vanishing at full size.
    fx.sizeOverLifetime = engine::FloatCurve({{0, 1}, {1, 0.3f}});
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(0.9f, 0.2f, 0.05f, 0));
    return fx;
}

ParticleSystem& Smoke(GameObject& parent, const char* name, Vec2 at, float rate, float size) {
    ParticleSystem& fx = Effect(parent, name, at, "enemies/boss/smoke", 40);
    fx.looping = true;
    // Together with the lifetime this sets how thick the smoke is: the funnel's 6 a second, living
    // 1.4 seconds on average, keep about 8 puffs in sight, and the wreck's 10 about 14.
    fx.rateOverTime = rate;
    fx.startColor = kSmoke;
    fx.startLifetime = {1.0f, 1.8f};
    fx.startSpeed = {0.4f, 0.8f};
    fx.startSize = {size * 0.6f, size};
    fx.startRotation = {0, 360};
    fx.shape.angle = 15;
    // Puffs swell as they thin out. One born at size 0.35 is drawn at 0.21 at first and at 0.56 by
    // its end.
    fx.sizeOverLifetime = engine::FloatCurve({{0, 0.6f}, {1, 1.6f}});
    fx.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(0.6f, 0.6f, 0.65f, 0));
    return fx;
}

// The chevrons laid along its lane before a plasma ball, pointing at the cave.
GameObject& LaneWarning(engine::Scene& s) {
    // Made at the top of the scene and not under the machine, so the chevrons don't travel with
    // it. They stand at x 1 to 9 from the warning's own origin, and whoever shows the warning has
    // to place it on the right row.
    GameObject& warning = s.CreateObject("Lane Warning");
    for (int column = 1; column <= 9; ++column) {
        GameObject& chevron = EnemyTemplates::Part(warning, "Chevron", {static_cast<float>(column), 0},
                                                   "enemies/boss/warning", kWarningOrder);
        // Relies on Part having put a SpriteRenderer on the object it returns; the result is used
        // without a null check.
        chevron.GetComponent<engine::SpriteRenderer>()->color = Color(1, 1, 1, 0.85f);
    }
    // One warning is built with the machine and kept hidden, to be switched on when needed instead
    // of being made anew for each shot.
    warning.SetActive(false);
    return warning;
}

// Fills the root in dependent steps: components first, then the figure, then the fittings that
// need the figure's parts, and last the recipes and sounds. The numbers supply the health and the
// cool-down; the other sizes and rates are set here.
void BuildBoss(GameObject& root, const BossNumbers& numbers) {
    engine::Scene& s = root.GetScene();
    root.SetTag("Enemy");
    root.SetLayer(FieldLayers::kEnemy);
    auto& boss = root.AddComponent<Boss>();
    boss.coolDown = numbers.coolDown;
    auto& health = root.AddComponent<HealthControl>();
    // Maximum and current health are set together so that the machine starts with a full life.
    health.maxHealth = numbers.health;
    health.currentHealth = numbers.health;
    Enemy::WireHealth(health);
    // The body's hit area, moved by the same shift as the figure so the two stay aligned. It
    // reaches from x -1.37 to 0.53 and from y -0.3 to 0.8 around the root.
    root.AddComponent<engine::BoxCollider>(Vec2{1.9f, 1.1f}, Vec2{kFigureShift, 0.25f}).isTrigger = true;
    boss.rigidBody = root.AddComponent<engine::Body2D>(engine::BodyType::Kinematic);
    boss.sortingGroup = root.AddComponent<engine::SortingGroup>();
    boss.animator = root.AddComponent<engine::Animator>(BossRig::kRig);
    // Has to come before the lookups below, which find the parts by the names and nesting given in
    // BuildFigure. Renaming a part there makes the lookup return null, and its fittings are then
    // skipped without an error.
    BossTemplates::BuildFigure(root);

    engine::Transform* head = root.transform().Find("Body/Head");
    engine::Transform* cannon = root.transform().Find("Body/Cannon");
    engine::Transform* funnel = root.transform().Find("Body/Funnel");
    if (head != nullptr) {
        // Sits on the head and not on the root, so the weak spot follows the head as the rig moves
        // it. It covers the head's local x from -0.8 to 0, ahead of the head's own origin.
        auto& weakSpot = head->gameObject().AddComponent<engine::BoxCollider>(Vec2{0.8f, 0.5f}, Vec2{-0.4f, 0.0f});
        weakSpot.isTrigger = true;
        boss.headCollider = weakSpot;
        GameObject& mouth = s.CreateObject("Mouth", &head->gameObject());
        mouth.transform().SetLocalPosition({kMouthAt, 0});
        boss.muzzleTransform = mouth;
        FlameBurst(head->gameObject(), "Glow", kMouthAt, 6, 0.3f, 0.2f).gameObject().SetActive(false);
    }
    // A child of the cannon, so the flash keeps to the mortar's mouth when the barrel moves. It
    // stays active but silent until Boss plays it through this handle.
    if (cannon != nullptr) boss.muzzleParticle = FlameBurst(cannon->gameObject(), "Muzzle", kMuzzleAt, 16, 1.6f, 0.3f);
    if (funnel != nullptr) boss.smokeParticle = Smoke(funnel->gameObject(), "Steam", {0, 0.5f}, 6, 0.35f);

    // Its fall: the boiler's burst and the smoke of the wreck, switched on by the rig.
    ParticleSystem& blast = FlameBurst(root, "Blast", {kFigureShift, 0.5f}, 60, 3.5f, 0.6f);
    // The object is kept switched off, so playing on awake makes switching it on the trigger for
    // the burst.
    blast.playOnAwake = true;
    // Widened from the default 0.1 so the flames start across the boiler instead of from a single
    // point.
    blast.shape.radius = 0.6f;
    blast.gameObject().SetActive(false);
    Smoke(root, "WreckSmoke", {kFigureShift, 0.6f}, 10, 0.6f).gameObject().SetActive(false);

    boss.laneTarget = LaneWarning(s);
    // Only recipes are handed over here; no shot or mark exists in the scene until one of them is
    // instantiated.
    boss.fireballPrefab = BossTemplates::Fireball();
    boss.targetPrefab = BossTemplates::TargetMark();
    boss.plasmaballPrefab = BossTemplates::PlasmaBall();
    boss.footstep = engine::AudioClips::Get(BossTemplates::kFootstepSound);
    boss.shotSFX = engine::AudioClips::Get(BossTemplates::kShotSound);
    boss.machineSFX = engine::AudioClips::Get(BossTemplates::kMachineSound);
    boss.chooChooSFX = engine::AudioClips::Get(BossTemplates::kChooChooSound);
}
}  // namespace

// Needs nothing but a root, so the figure can be built without the Boss component. The Body node
// carries the scale and the shift, leaving the root's own transform free to mark the machine's
// place.
void BossTemplates::BuildFigure(GameObject& root) {
    GameObject& body = root.GetScene().CreateObject("Body", &root);
    body.transform().SetLocalScale({kBodyScale, kBodyScale, 1});
    body.transform().SetLocalPosition({kFigureShift, 0, 0});
    using P = EnemyTemplates;
    // The last number is the draw order, from back to front: funnel, cannon, hull, jaw, head,
    // wheels, rod.
    P::Part(body, "Funnel", kFunnelAt, "enemies/boss/funnel", 3);
    P::Part(body, "Cannon", kCannonAt, "enemies/boss/cannon", 4);
    P::Part(body, "Hull", kHullAt, "enemies/boss/hull", 5);
    GameObject& head = P::Part(body, "Head", kHeadAt, "enemies/boss/head", 8);
    // Nested in the head so it moves along with it, and drawn one step behind it.
    P::Part(head, "Jaw", kJawAt, "enemies/boss/jaw", 7);
    P::Part(body, "WheelBack", {0.62f, kWheelY}, "enemies/boss/wheel", 9);
    P::Part(body, "WheelMid", {0.0f, kWheelY}, "enemies/boss/wheel", 9);
    P::Part(body, "WheelFront", {-0.62f, kWheelY}, "enemies/boss/wheel", 9);
    P::Part(body, "Rod", {0.07f, kWheelY}, "enemies/boss/rod", 10);
    // Hangs on the root and not on Body, so it keeps its own scale and stays on the ground when
    // the body is moved. That is why it needs the figure's shift again.
    GameObject& shadow = P::Part(root, "Shadow", {kFigureShift, -0.4f}, "enemies/shadow", 0);
    shadow.transform().SetLocalScale({3.0f, 1.6f, 1});
}

// The numbers are captured by copy, because the recipe runs later, when the caller's reference may
// be gone.
engine::Prefab BossTemplates::Boss(const BossNumbers& numbers) {
    return engine::Prefab(kId, [numbers](GameObject& root) { BuildBoss(root, numbers); });
}

// The root marks the square that is hit. The ball starts five units above it, while the blast and
// the flash wait at the root itself.
engine::Prefab BossTemplates::Fireball() {
    return engine::Prefab("bossFireball", [](GameObject& root) {
        engine::Scene& s = root.GetScene();
        root.AddComponent<engine::Animator>(BossFireballRig::kRig);
        GameObject& ball = EnemyTemplates::Part(root, "Ball", {0, 5}, "enemies/boss/fireball", kShotOrder);
        // Attached to the ball, not the root, so it is emitted along the ball's path. World-space
        // particles then stay behind as a tail, one order below the ball.
        ParticleSystem& trail = Effect(ball, "Trail", {0, 0.15f}, "enemies/chemist/flame", kShotOrder - 1);
        trail.looping = true;
        trail.rateOverTime = 40;
        trail.startColor = kFlame;
        trail.startLifetime = {0.2f, 0.35f};
        trail.startSpeed = {0.1f, 0.4f};
        trail.startSize = {0.15f, 0.3f};
        trail.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 0.3f, 0.1f, 0));
        GameObject& blast = s.CreateObject("Blast", &root);
        // Meets what stands on the squares: a dragon takes it as fire.
        blast.SetTag("Fire");
        blast.SetLayer(FieldLayers::kEnemyShot);
        blast.AddComponent<engine::BoxCollider>(Vec2{0.8f, 0.8f}, Vec2{0, 0}).isTrigger = true;
        // Off at first, so nothing on the square is touched while the ball is still in the air.
        blast.SetActive(false);
        ParticleSystem& flash = FlameBurst(root, "Flash", {0, 0}, 26, 2.4f, 0.4f);
        // As with the machine's own blast, switching the object on is what sets off the burst.
        flash.playOnAwake = true;
        flash.gameObject().SetActive(false);
    });
}

engine::Prefab BossTemplates::TargetMark() {
    return engine::Prefab("bossTarget", [](GameObject& root) {
        root.SetTag(Boss::kTargetTag);
        EnemyTemplates::Part(root, "Mark", {0, -0.1f}, "enemies/boss/target", kMarkOrder);
    });
}

engine::Prefab BossTemplates::PlasmaBall() {
    return engine::Prefab("bossPlasmaBall", [](GameObject& root) {
        root.SetLayer(FieldLayers::kEnemyShot);
        auto& ball = root.AddComponent<BossPlasmaBall>();
        // Kinematic, so gravity and pushes leave it alone and its motion comes from code.
        ball.myRB2D = root.AddComponent<engine::Body2D>(engine::BodyType::Kinematic);
        root.AddComponent<engine::BoxCollider>(Vec2{0.45f, 0.45f}, Vec2{0, 0}).isTrigger = true;
        // The ball carries the recipe of the fire, not a fire itself, so a ball that leaves none
        // costs nothing more.
        ball.floorfire = BossTemplates::FloorFire();
        EnemyTemplates::Part(root, "Orb", {0, 0}, "enemies/boss/plasma", kShotOrder);
        ParticleSystem& sparks = Effect(root, "Sparks", {0, 0}, "enemies/spark", kShotOrder - 1);
        sparks.looping = true;
        sparks.rateOverTime = 30;
        sparks.startColor = Color(0.6f, 0.95f, 1, 1);
        sparks.startLifetime = {0.2f, 0.4f};
        sparks.startSpeed = {0.3f, 0.9f};
        sparks.startSize = {0.06f, 0.12f};
        sparks.shape.kind = engine::ParticleShape::Kind::Circle;
        sparks.shape.radius = 0.2f;
    });
}

// Splits the fire in two: the hit area and flames hang under Heat, while the scorch hangs on the
// root. Switching Heat off ends the harm and the flames together and leaves the scorched ground in
// view.
engine::Prefab BossTemplates::FloorFire() {
    return engine::Prefab("bossFloorFire", [](GameObject& root) {
        engine::Scene& s = root.GetScene();
        auto& fire = root.AddComponent<BossFloorFire>();
        root.AddComponent<engine::Body2D>(engine::BodyType::Kinematic);
        GameObject& heat = s.CreateObject("Heat", &root);
        // Meets dragons, plants and stone eggs alike, never a soldier.
        heat.SetLayer(FieldLayers::kEnemyShot);
        // Centred on the root, so it burns 3.8 units to either side. The flames' box is 7.4 wide;
        // change both together or the fire will look longer or shorter than it is.
        heat.AddComponent<engine::BoxCollider>(Vec2{7.6f, 0.6f}, Vec2{0, 0}).isTrigger = true;
        fire.colliderObj = heat;
        GameObject& scorch = EnemyTemplates::Part(root, "Scorch", {0, -0.3f}, "enemies/shadow", kMarkOrder - 1);
        scorch.transform().SetLocalScale({11, 1.8f, 1});
        scorch.GetComponent<engine::SpriteRenderer>()->color = Color(0.3f, 0.1f, 0.3f, 1);
        // Violet-cored flames licking up along the whole strip; they die with the heat.
        ParticleSystem& flames = Effect(heat, "Flames", {0, -0.25f}, "enemies/chemist/flame", kFireOrder);
        flames.looping = true;
        // About 56 tongues at a time, at 0.625 seconds of average life, spread over 7.4 units. A
        // longer strip needs a higher rate to look as dense.
        flames.rateOverTime = 90;
        flames.startColor = Color(1, 0.62f, 0.35f, 1);
        flames.startLifetime = {0.45f, 0.8f};
        flames.startSpeed = {0.5f, 0.9f};
        flames.startSize = {0.26f, 0.44f};
        flames.shape.kind = engine::ParticleShape::Kind::Box;
        flames.shape.boxSize = {7.4f, 0.12f};
        flames.sizeOverLifetime = engine::FloatCurve({{0, 0.7f}, {0.25f, 1}, {1, 0.25f}});
        flames.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(0.65f, 0.25f, 0.95f, 0.35f));
    });
}

// Builds the bar back to front, since later siblings are drawn over earlier ones: frame, fill,
// then the head icon at the left end.
GameObject& BossTemplates::BuildLifeBar(engine::Scene& s, GameObject& canvas) {
    constexpr Vec2 kSize{520, 24};
    GameObject& bar = UiKit::Widget(s, canvas, "Boss Life", {0.5f, 0}, {-40, 22}, kSize, {0.5f, 0.5f});
    bar.SetTag(Boss::kLifeTag);
    auto& slider = bar.AddComponent<engine::Slider>();
    // Shows a value only; the player can't drag it.
    slider.displayOnly = true;
    GameObject& frame = s.CreateObject("Boss Life Frame", &bar);
    frame.AddComponent<engine::RectTransform>().Stretch();
    UiKit::Picture(frame, "enemies/boss/lifebar_frame", Color::White()).type = engine::Image::Type::Sliced;
    GameObject& area = s.CreateObject("Boss Life Fill Area", &bar);
    // Inset from the bar's edges, so the fill stays within the frame's border at full value.
    area.AddComponent<engine::RectTransform>().Stretch(5, 4, 5, 4);
    GameObject& fill = s.CreateObject("Boss Life Fill", &area);
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    UiKit::Picture(fill, "enemies/boss/lifebar_fill", Color::White()).type = engine::Image::Type::Sliced;
    slider.fillRect = fillRect;
    // Starts full without calling the slider's change listeners.
    slider.SetValueWithoutNotify(1);
    GameObject& icon = UiKit::Widget(s, bar, "Boss Life Icon", {0, 0.5f}, {-20, 4}, {56, 44}, {0.5f, 0.5f});
    UiKit::Picture(icon, "enemies/boss/head", Color::White()).preserveAspect = true;
    // Only the children are switched off. The bar stays active with its tag and slider, so it can
    // still be found and set while hidden. A child added after this loop would be visible from the
    // start.
    for (engine::Transform* child : bar.transform().Children()) child->gameObject().SetActive(false);
    return bar;
}

void BossTemplates::Register(const BossNumbers& numbers) {
    Templates::Register(kId, TemplateInfo{Boss(numbers), false});
}

}  // namespace kivalor
