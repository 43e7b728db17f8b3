/*
 * Supplies the building blocks with which recipes hang pictures, particle effects and life bars
 * under an object. Each method creates its child in the parent's scene at a local position and
 * returns it or its main component, so that callers can override the defaults. Burst builds on
 * Effect, and LifeBar on Picture.
 */
#include "content/FieldParts.h"

#include "combat/HealthControl.h"
#include "engine/Scene.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"

namespace kivalor {

using engine::GameObject;

// The scale is set on the object itself, so children hung under the picture later shrink or grow
// with it.
engine::SpriteRenderer& FieldParts::Picture(GameObject& parent, const std::string& name, std::string_view sprite,
                                            engine::Vec3 at, int order, engine::Vec2 scale) {
    GameObject& part = parent.GetScene().CreateObject(name, &parent);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale({scale.x, scale.y, 1});
    auto& r = part.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get(sprite));
    r.sortingOrder = order;
    return r;
}

// As returned, the effect emits nothing: no rate, no burst, no start on its own. The caller has to
// give it particles.
engine::ParticleSystem& FieldParts::Effect(GameObject& parent, const std::string& name, engine::Vec3 at) {
    GameObject& o = parent.GetScene().CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
    p.rateOverTime = 0;
    p.sprite = &engine::Sprites::Get("dragons/spark");
    return p;
}

engine::ParticleSystem& FieldParts::Burst(GameObject& parent, const std::string& name, engine::Vec3 at,
                                          engine::Color color, int count, float speed, float lifetime) {
    auto& p = Effect(parent, name, at);
    // Lasts as long as the longest-lived spark. With speed 1.5 and lifetime 0.6, sparks start at
    // 0.75 to 1.5, live 0.36 to 0.6 seconds and fly at most 0.9.
    p.duration = lifetime;
    p.bursts = {{0, count}};
    p.startLifetime = {lifetime * 0.6f, lifetime};
    p.startSpeed = {speed * 0.5f, speed};
    p.startSize = {0.08f, 0.16f};
    p.startColor = color;
    p.shape.kind = engine::ParticleShape::Kind::Circle;
    p.shape.radius = 0.1f;
    p.simulationSpace = engine::ParticleSpace::World;
    // Starting from white keeps the given colour; only the opacity falls, to nothing at the end of
    // life.
    p.colorOverLifetime = engine::Gradient::Between(engine::Color::White(), engine::Color(1, 1, 1, 0));
    return p;
}

GameObject& FieldParts::LifeBar(GameObject& parent, HealthControl& health, engine::Vec3 at, float width) {
    // A rounded ink frame with the green fill in its groove; the health scales the fill's holder from
    // its left end. The holder is the bar's parent, so taking it away (the cut-scene does) takes the
    // whole bar.
    constexpr float kFrameHeight = 0.12f;
    constexpr float kGroove = 0.025f;  // the frame's rim around the fill
    GameObject& holder = parent.GetScene().CreateObject("Life", &parent);
    // The caller gives the bar's middle, but the holder sits at its left end: width 0.6 at x 0
    // puts it at -0.3.
    holder.transform().SetLocalPosition({at.x - width / 2, at.y, at.z});
    engine::SpriteRenderer& back = Picture(holder, "Back", "battle/lifebar_back", {0, 0, 0}, 20);
    back.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    back.size = {width, kFrameHeight};
    GameObject& bar = parent.GetScene().CreateObject("Bar", &holder);
    bar.transform().SetLocalPosition({kGroove, 0, 0});
    engine::SpriteRenderer& fill = Picture(bar, "Fill", "battle/lifebar_fill", {0, 0, 0}, 21);
    fill.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    // Takes the rim off both sides: a bar 0.6 wide gets a fill of 0.55 by 0.07.
    fill.size = {width - 2 * kGroove, kFrameHeight - 2 * kGroove};
    // The health gets the inner Bar, so scaling it leaves the frame alone; the caller gets the
    // holder around both.
    health.bar = bar;
    health.showBar = true;
    return holder;
}

}  // namespace kivalor
