/*
 * Builds the wind, the stamina bar, the hum and the bite effect of a Tornado and stores them on
 * its Defender_Tornado component. Build makes both winds with one shared recipe, the second as a
 * child of the first, so placing or hiding the first carries the second along. The winds and the
 * bar are left inactive, and the hum does not start by itself, so later code has to wake them.
 * BiteSnap returns a prefab whose lambda fills the object it is given.
 */
#include "content/TornadoParts.h"

#include "content/FieldParts.h"
#include "dragons/Defender_Tornado.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "field/DragonRigs.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;

constexpr engine::Vec3 kWingsAt{0.45f, 0.12f, 0};
// Just under the bite's chips (71) and its snap (72), so a bite shows over the wind.
constexpr int kWindOrder = 70;

// Puffs of wind streaming away along the lane, spreading a little and fading; a stream of them
// reaches the field's far end.
engine::ParticleSystem& Gust(GameObject& parent, const char* name, engine::Vec3 at, Color tint, float rate) {
    auto& p = FieldParts::Effect(parent, name, at);
    p.looping = true;
    p.rateOverTime = rate;
    // Lifetime times speed gives the reach: from 1.3 × 4.5 = 5.85 up to 1.7 × 6 = 10.2 units.
    p.startLifetime = {1.3f, 1.7f};
    p.startSpeed = {4.5f, 6};
    p.startSize = {0.3f, 0.55f};
    p.startColor = tint;
    p.sprite = &engine::Sprites::Get("dragons/tornado_gust");
    p.shape.kind = engine::ParticleShape::Kind::Cone;
    p.shape.angle = 8;
    p.shape.radius = 0.25f;
    p.shape.rotation = -90;  // along the lane, away from the dragon
    // Puffs already in the air keep their course when the emitter moves.
    p.simulationSpace = engine::ParticleSpace::World;
    p.sizeOverLifetime = engine::FloatCurve::Linear(0.7f, 1.3f);
    p.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
    p.sortingOrder = kWindOrder;
    return p;
}

// A bar like the life bar, in the wind's blue, over the dragon's head; hidden while it is rested.
GameObject& StaminaBar(GameObject& root) {
    constexpr float kWidth = 0.6f;
    constexpr float kHeight = 0.1f;
    constexpr float kGroove = 0.022f;
    GameObject& holder = root.GetScene().CreateObject("Stamina", &root);
    holder.transform().SetLocalPosition({-kWidth / 2 - 0.12f, 0.64f, 0});  // clear of its crest
    engine::SpriteRenderer& back = FieldParts::Picture(holder, "Back", "battle/lifebar_back", {0, 0, 0}, 20);
    back.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    back.size = {kWidth, kHeight};
    // The groove's offset sits on this parent and not on the picture, so the object handed back
    // can be scaled without disturbing the bar's inset.
    GameObject& fill = root.GetScene().CreateObject("Fill", &holder);
    fill.transform().SetLocalPosition({kGroove, 0, 0});
    engine::SpriteRenderer& bar = FieldParts::Picture(fill, "Bar", "battle/staminabar_fill", {0, 0, 0}, 21);
    bar.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    // A groove is left free on both sides: 0.6 - 0.044 = 0.556 wide and 0.1 - 0.044 = 0.056 high.
    bar.size = {kWidth - 2 * kGroove, kHeight - 2 * kGroove};
    // The holder is what is hidden, while the fill is returned: to show the bar, activate the
    // fill's parent.
    holder.SetActive(false);
    return fill;
}
}  // namespace

engine::Prefab TornadoParts::BiteSnap() {
    return engine::Prefab("tornado_bite", [](GameObject& fx) {
        auto& snap = FieldParts::Effect(fx, "Snap", {0, 0.1f, 0});
        snap.playOnAwake = true;
        snap.duration = 0.3f;
        snap.bursts = {{0, 1}};
        snap.startLifetime = 0.3f;
        snap.startSpeed = 0;
        snap.startSize = 0.55f;
        snap.sprite = &engine::Sprites::Get("dragons/tornado_bite");
        snap.simulationSpace = engine::ParticleSpace::World;
        // The picture snaps shut: of its 0.55 it starts at about 0.72, shrinks to 0.47 at 30% of
        // its life and ends near 0.5.
        snap.sizeOverLifetime = engine::FloatCurve({{0, 1.3f}, {0.3f, 0.85f}, {1, 0.9f}});
        snap.colorOverLifetime = engine::Gradient::Between(Color::White(), Color(1, 1, 1, 0));
        snap.sortingOrder = 72;
        auto& chips = FieldParts::Burst(fx, "Chips", {0, 0.1f, 0}, Color::FromBytes(230, 220, 255), 8, 1.6f, 0.35f);
        chips.playOnAwake = true;
        chips.sortingOrder = 71;
    });
}

void TornadoParts::Build(GameObject& root, Defender_Tornado& tornado) {
    // The gust lives inactive on the template; a bout's copy is woken where it stands.
    engine::ParticleSystem& wind = Gust(root, TornadoRig::kWind, kWingsAt, Color::White(), 34);
    engine::ParticleSystem& red =
        Gust(wind.gameObject(), "Crystal Wind", {0, 0, 0}, Color::FromBytes(255, 140, 110), 22);
    // Replaces the size set by Gust, so the red puffs are smaller than the white ones around them.
    red.startSize = {0.25f, 0.45f};
    red.playOnAwake = true;
    // Switched off on its own as well: waking the wind does not bring the red gust with it.
    red.gameObject().SetActive(false);
    wind.gameObject().SetActive(false);
    tornado.windParticles = wind.gameObject();
    tornado.crystalWind = red.gameObject();
    tornado.staminaBarFill = StaminaBar(root);
    auto& hum = root.AddComponent<engine::AudioSource>();
    hum.clip = engine::AudioClips::Get("tornadoWind");
    hum.loop = true;
    hum.playOnAwake = false;
    tornado.myAudioSource = hum;
    tornado.biteFXPrefab = BiteSnap();
}

}  // namespace kivalor
