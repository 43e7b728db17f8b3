#include "content/FieldParts.h"

#include "combat/HealthControl.h"
#include "content/PlaceholderArt.h"
#include "engine/Scene.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"

namespace kivalor {

using engine::GameObject;

engine::SpriteRenderer& FieldParts::Picture(GameObject& parent, const std::string& name, std::string_view sprite,
                                            engine::Vec3 at, int order, engine::Vec2 scale) {
    GameObject& part = parent.GetScene().CreateObject(name, &parent);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale({scale.x, scale.y, 1});
    auto& r = part.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get(sprite));
    r.sortingOrder = order;
    return r;
}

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
    p.duration = lifetime;
    p.bursts = {{0, count}};
    p.startLifetime = {lifetime * 0.6f, lifetime};
    p.startSpeed = {speed * 0.5f, speed};
    p.startSize = {0.08f, 0.16f};
    p.startColor = color;
    p.shape.kind = engine::ParticleShape::Kind::Circle;
    p.shape.radius = 0.1f;
    p.simulationSpace = engine::ParticleSpace::World;
    p.colorOverLifetime = engine::Gradient::Between(engine::Color::White(), engine::Color(1, 1, 1, 0));
    return p;
}

GameObject& FieldParts::LifeBar(GameObject& parent, HealthControl& health, engine::Vec3 at, float width) {
    // The holder is the bar's parent, so taking it away (the cut-scene does) takes the whole bar.
    GameObject& holder = parent.GetScene().CreateObject("Life", &parent);
    holder.transform().SetLocalPosition({at.x - width / 2, at.y, at.z});
    holder.transform().SetLocalScale({width, 0.07f, 1});
    GameObject& back = parent.GetScene().CreateObject("Back", &holder);
    auto& backSprite = back.AddComponent<engine::SpriteRenderer>(&PlaceholderArt::LeftSquare());
    backSprite.color = engine::Color::FromBytes(60, 30, 30, 200);
    backSprite.sortingOrder = 20;
    GameObject& bar = parent.GetScene().CreateObject("Bar", &holder);
    auto& fill = bar.AddComponent<engine::SpriteRenderer>(&PlaceholderArt::LeftSquare());
    fill.color = engine::Color::FromBytes(90, 200, 90);
    fill.sortingOrder = 21;
    health.bar = bar;
    health.showBar = true;
    return holder;
}

}  // namespace kivalor
