/*
 * Assembles the scene in which a director component plays the arrival of a new dragon, and hands
 * that director what it will drive: the veil, the glow, the repeat window, the dialogue and the
 * props. Build first lays down the backdrop, camera, dialogue box and mascot, then creates the
 * director, because the helpers after it write straight into the director's fields. The crystal
 * and the egg are made on every build and left inactive, whichever introduction is to be shown.
 */
#include "content/NewDefenderScene.h"

#include <string>

#include "battle/EnemySpawner.h"
#include "battle/Templates.h"
#include "content/Backdrop.h"
#include "content/DialoguePiece.h"
#include "content/DragonTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/FieldParts.h"
#include "content/FieldScene.h"
#include "content/LoaderPiece.h"
#include "content/SoundBoardPiece.h"
#include "content/TutorialPiece.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "engine/Animator.h"
#include "engine/Body2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "progression/NewDefenderEvent.h"
#include "story/DialogueLibrary.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Scene;

constexpr int kDarkOrder = 200;   // over the scenery and whoever hatches, under the mascot (400)
constexpr int kLightOrder = -49;  // over the scenery, under the field
constexpr engine::Vec3 kViewCentre{5.5f, 3.375f, 0};
constexpr engine::Vec3 kLightAt{3.2f, 4.3f, 0};
constexpr engine::Vec3 kCrystalAt{5, 4.6f, 0};
constexpr engine::Vec3 kCrystalEggAt{5, 3.6f, -1};
constexpr float kMascotMass = 1.75f;  // the Tornado's gust sends it some 6 units in 3 s
constexpr int kTopazTargetLane = 4;  // where the mascot hovers in front of the Topaz

// The keys run from 0 to count - 1, so Records("tornado", 3) looks up newDefender.tornado_0, _1
// and _2 in that order. The count has to agree with the library's numbering, since nothing here
// finds out how many records a list has.
std::vector<DialogueObject> Records(const char* list, int count) {
    std::vector<DialogueObject> records;
    for (int i = 0; i < count; ++i)
        records.push_back(DialogueLibrary::Get(std::string("newDefender.") + list + "_" + std::to_string(i)));
    return records;
}

void BuildCamera(Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(kBattlefieldCameraAt);
    cam.AddComponent<engine::Camera>().backgroundColor = Color::FromBytes(12, 9, 18);
    cam.AddComponent<CameraForceAspectRatio>();
}

void BuildLight(Scene& s, NewDefenderEvent& director) {
    GameObject& dark = s.CreateObject("Darkness");
    dark.transform().SetPosition(kViewCentre);
    dark.transform().SetLocalScale({16, 10, 1});  // past the view's edges on any screen
    auto& veil = dark.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("story/cutscene_dark"));
    veil.sortingOrder = kDarkOrder;
    director.darkness = veil;
    GameObject& light = s.CreateObject("Light");
    light.transform().SetPosition(kLightAt);
    auto& glow = light.AddComponent<engine::SpriteRenderer>(&engine::Sprites::Get("story/cutscene_light"));
    // At -49 the glow is drawn under the veil at 200, so it shows only as far as the darkness lets
    // it through.
    glow.sortingOrder = kLightOrder;
    director.lightGlow = glow;
}

// The crystal introduction's crystal, glowing red over the square where its ruby hatches, and the
// egg, still until the director wakes its animation.
void BuildCrystal(Scene& s, NewDefenderEvent& director) {
    GameObject& crystal = s.CreateObject("Crystal");
    crystal.transform().SetPosition(kCrystalAt);
    auto& halo = FieldParts::Picture(crystal, "Halo", "background/glow", {0, 0, 0}, 88, {1.6f, 1.6f});
    halo.color = Color(1, 0.25f, 0.2f, 0.8f);
    auto& sparks = FieldParts::Effect(crystal, "Sparkles", {0, 0, 0});
    sparks.playOnAwake = false;
    sparks.looping = true;
    // Fourteen sparks a second, each living one second, keep about 14 in the air once the effect
    // is started; playOnAwake is off, so activating the crystal does not start them by itself.
    sparks.rateOverTime = 14;
    sparks.startLifetime = 1;
    sparks.startSpeed = 0.5f;
    sparks.startSize = {0.06f, 0.14f};
    sparks.startColor = Color(1, 0.4f, 0.35f);
    sparks.sprite = &engine::Sprites::Get("dragons/spark");
    crystal.SetActive(false);
    director.crystal = crystal;
    // Without a ruby_egg template the director's eggToHatch is left unset. With one, the egg lies
    // one unit below the crystal, and its animator is disabled on this instance before it is put
    // away, so that showing the egg does not set its animation going.
    if (const TemplateInfo* egg = Templates::Find("ruby_egg")) {
        GameObject& laid = s.Instantiate(egg->prefab, kCrystalEggAt);
        if (auto* a = laid.GetComponent<engine::Animator>()) a->SetEnabled(false);
        laid.SetActive(false);
        director.eggToHatch = laid;
    }
}
}  // namespace

void NewDefenderScene::Build(Scene& s) {
    BattlefieldBackdrop backdrop = BuildBattlefieldBackdrop(s);
    if (backdrop.checkerBoard != nullptr) backdrop.checkerBoard->SetActive(false);
    BuildCamera(s);
    LoaderPiece::Build(s);
    SoundBoardPiece::Build(s, "Theme_Menu");
    DialoguePiece::Build(s);
    // A body the Tornado's wind can blow away; it lies still until then.
    auto& body = FieldScene::BuildMascot(s).AddComponent<engine::Body2D>();
    // Zero gravity keeps the hovering mascot from falling as soon as it has a body.
    body.SetGravityScale(0);
    body.SetMass(kMascotMass);

    // The lane registry alone (no waves): the Crystal dragon's show marks its lane as occupied there.
    s.CreateObject("Registry").AddComponent<EnemySpawner>();
    auto& director = s.CreateObject("New Defender Event").AddComponent<NewDefenderEvent>();
    BuildLight(s, director);
    // The window's callback outlives this function, so it holds a handle and tests it instead of
    // keeping a reference to the director.
    engine::Handle<NewDefenderEvent> self = director;
    const TutorialPiece::RepeatWindowParts window = TutorialPiece::BuildRepeatWindow(s, [self](bool repeat) {
        if (self) self->RepeatScene(repeat);
    });
    director.repeatWindow = window.window;
    director.repeatLabel = window.label;
    director.defaultDialogue = Records("default", 2);
    director.emeraldDialogue = Records("emerald", 2);
    director.crystalDefDialogue = Records("crystalDef", 2);
    director.tornadoDialogue = Records("tornado", 3);
    director.topazDialogue = Records("topaz", 4);
    director.crystalTutoDialogue = Records("crystalTuto", 3);
    BuildCrystal(s, director);
    director.enemyEmpty = EnemyTemplates::Empty(kTopazTargetLane);
    director.shockFX = DragonTemplates::TopazShock();
}

}  // namespace kivalor
