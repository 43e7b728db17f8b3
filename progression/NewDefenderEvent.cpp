/*
 * Runs the cut-scene as one chain of awaited sequences. OnFirstFrame picks the variant from the
 * number of the day to come and either starts it or opens the repeat window, whose answer comes
 * back through RepeatScene. ChooseDefenderScene then starts newDefenderEvent or CrystalTutorial;
 * both are built from Arrive, Say, LightUp and HatchedAndCheered, which leaves the new dragon in
 * hatchedHandle for what follows. A show may put a slot in newNotebookInfo, which OnDisable writes
 * out as the scene is left. The flags asked, answered, playing and finished keep a stage from
 * running twice.
 */
#include "progression/NewDefenderEvent.h"

#include <algorithm>
#include <string>

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "battle/LevelLoader.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "field/Defender.h"
#include "field/DragonRigs.h"
#include "field/Egg.h"
#include "field/MascotBehavior.h"
#include "field/MascotRig.h"
#include "progression/CrystalManager.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"
#include "story/DialogueSystem.h"
#include "story/RepeatWindow.h"

namespace kivalor {

namespace {
using engine::NextFrame;
using engine::Sequence;
using engine::Vec2;
using engine::WaitSeconds;

constexpr const char* kRepeatQuestionEnglish = "Do you want to repeat\n this scene?";
// The stops of the mascot's flights. The matching size is given at each Fly call: 5 at the
// close-up, 1 around the cave.
constexpr Vec2 kHigh{1, 6};
constexpr Vec2 kFarRight{9, 4};
constexpr Vec2 kCloseUp{0.8f, 1.8f};
constexpr Vec2 kBehindTheCave{-2.5f, 4.9f};
constexpr Vec2 kBesideTheCave{2, 4.9f};
constexpr Vec2 kEggSquare{5, 3.9f};
constexpr engine::Vec3 kCrystalEggAt{5, 3.6f, 0};
constexpr float kCheerSeconds = 4;
// The emerald's spew: the dragon's animation switch, and its effect where a rig has no switch.
constexpr const char* kVomit = EmeraldRig::kVomit;
constexpr const char* kSpewEffect = EmeraldRig::kSpew;
// The ruby of the crystal introduction wears a red crystal's look.
constexpr float kRedCrystalHue = 90;
constexpr float kRedCrystalGlowStrength = 8.474335f;

// Rigs differ in their parameters, so a missing animator or an unknown name is passed over
// quietly.
void SetBoolIfThere(engine::Animator* a, const char* name, bool value) {
    if (a != nullptr && a->HasParameter(name)) a->SetBool(name, value);
}
}  // namespace

// Lifts the tutorial mark to the level reached and never lowers it. OnFirstFrame makes the same
// comparison, so once the two are level the next visit asks before it plays.
void NewDefenderEvent::RaiseTutorialDone() {
    if (GameSettings::TutorialDone() < GameSettings::LevelDone()) GameSettings::SetTutorialDone(GameSettings::LevelDone());
}

// ---- which cut-scene ----

NewDefenderEvent::Variant NewDefenderEvent::ChooseVariant(int next) {
    switch (next) {
        case 7:
            return Variant::Crystal;
        case 10:
            return Variant::Tornado;
        case 15:
            return Variant::Topaz;
        case 19:
            return Variant::CrystalTutorial;
        default:
            return Variant::Emerald;  // day 4, and any day the campaign never routes here
    }
}

std::string_view NewDefenderEvent::VariantName(Variant v) {
    switch (v) {
        case Variant::Emerald:
            return "Emerald";
        case Variant::Crystal:
            return "Crystal";
        case Variant::Tornado:
            return "Tornado";
        case Variant::Topaz:
            return "Topaz";
        case Variant::CrystalTutorial:
            return "CrystalTutorial";
    }
    return "";
}

int NewDefenderEvent::EggTypeOf(Variant v) {
    switch (v) {
        case Variant::Emerald:
            return Egg::Emerald;
        case Variant::Crystal:
            return Egg::Crystal;
        case Variant::Tornado:
            return Egg::Tornado;
        case Variant::Topaz:
            return Egg::Topaz;
        // No dragon kind belongs to the crystal introduction, so it falls through to -1. Its own
        // sequence wakes a ready egg and does not read eggType.
        case Variant::CrystalTutorial:
            break;
    }
    return -1;
}

int NewDefenderEvent::NotebookSlotOf(Variant v) {
    switch (v) {
        case Variant::Crystal:
            return 7;
        case Variant::Tornado:
            return 9;
        case Variant::Topaz:
            return 12;
        // 0 means nothing to unlock, and OnDisable returns early on it; slot 0 itself can
        // therefore not be unlocked by this scene.
        default:
            return 0;
    }
}

bool NewDefenderEvent::IsBuilt(Variant v) {
    return v == Variant::Emerald || v == Variant::Crystal || v == Variant::Tornado || v == Variant::Topaz ||
           v == Variant::CrystalTutorial;
}

// The closed form of what LightUp does frame by frame: with two seconds to full light, 0.5 s gives
// 0.25 and 1 s gives 0.5. Times below zero give 0, and times past the end stay at 1.
float NewDefenderEvent::Brightness(float seconds) { return std::clamp(seconds / kLightUpSeconds, 0.0f, 1.0f); }

// ---- the scene ----

void NewDefenderEvent::OnCreate() { instance = this; }

void NewDefenderEvent::OnFirstFrame() {
    variant = ChooseVariant(LevelLoader::newDefenderNextScene);
    // The scene must be dark before anything flies in; the light stays at 0 until LightUp.
    SetBrightness(0);
    if (repeatWindow) repeatWindow->gameObject().SetActive(false);
    // A mark below the level reached means this scene has not been played through yet, so it
    // starts without a question.
    if (GameSettings::TutorialDone() < GameSettings::LevelDone()) {
        ChooseDefenderScene();
        return;
    }
    // Seen already: asked first.
    asked = true;
    TracePhase("asked");
    const char* question = GameSettings::EnglishElsePortuguese() ? kRepeatQuestionEnglish : nullptr;
    windowLerp = StartSequence(RepeatWindow::Lerp(repeatWindow, repeatLabel, question, true, RepeatWindow::Growth::Quick));
}

// Takes the window's answer. It counts only while the question is open, so a second press, or a
// call before the window was shown, changes nothing.
void NewDefenderEvent::RepeatScene(bool repeat) {
    if (!asked || answered) return;  // one answer per window
    answered = true;
    engine::Trace::Event("repeat_answer", {{"repeat", repeat}});
    if (!repeat) {
        TracePhase("skipped");
        // A refusal goes straight to the loader and not through Finish, so the trace ends with
        // "skipped" and has no "end" phase.
        if (LevelLoader* loader = LevelLoader::instance.Get()) loader->LoadAfterDefenderEvent();
        return;
    }
    // The window may still be growing when the answer comes; that sequence is stopped first, or
    // two of them would drive the same window at once.
    StopSequence(windowLerp);
    windowLerp = StartSequence(RepeatWindow::Lerp(repeatWindow, repeatLabel, nullptr, false, RepeatWindow::Growth::Quick));
    ChooseDefenderScene();
}

// Starts the sequence that fits the variant. It can be called from outside as well, and the
// playing flag keeps a second call from running two scenes over each other.
void NewDefenderEvent::ChooseDefenderScene() {
    if (playing) return;
    playing = true;
    eggType = EggTypeOf(variant);
    TracePhase("start");
    if (variant == Variant::CrystalTutorial) {
        // The crystal is made active already here, in the dark; its particle effects are started
        // later, just before the light comes up.
        if (engine::GameObject* c = crystal.Get()) c->SetActive(true);
        StartSequence(CrystalTutorial());
    } else {
        StartSequence(newDefenderEvent());
    }
}

void NewDefenderEvent::OnDisable() {
    // The scene is being left: the new kind's page is kept for the days to come.
    if (newNotebookInfo == 0) return;
    const int slot = newNotebookInfo;
    // Cleared before the unlocking, so that the second call, made by OnDestroy, finds 0 and does
    // nothing.
    newNotebookInfo = 0;
    // With a notebook in the scene, SetMaxIndex does the comparing, storing and tracing. Without
    // one the same is done by hand: the slot is stored only if it is higher, and newInfo is left
    // set for the next notebook to blink.
    if (Notebook* notebook = Notebook::instance.Get()) {
        notebook->SetMaxIndex(slot);
    } else if (GameSettings::NotebookIndex() < slot) {
        GameSettings::SetNotebookIndex(slot);
        Notebook::newInfo = true;
        engine::Trace::Event("notebook", {{"do", "unlock"}, {"index", slot}});
    }
}

void NewDefenderEvent::OnDestroy() {
    OnDisable();
    // Cleared only if it still points here; a newer director may have put itself in instance by
    // now.
    if (instance.Get() == this) instance = nullptr;
}

void NewDefenderEvent::TracePhase(const char* phase) const {
    engine::Trace::Event("cutscene", {{"variant", VariantName(variant)}, {"phase", phase}});
}

// ---- helpers ----

Sequence NewDefenderEvent::Say(const std::vector<DialogueObject>& list, int index) {
    DialogueSystem* box = DialogueSystem::instance.Get();
    if (box == nullptr || index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::WarningOnce("cutscene-dialogue-" + std::to_string(index),
                                 "the new-defender scene has no conversation " + std::to_string(index) +
                                     " for this kind; it goes on without it");
        co_return;
    }
    co_await box->StartDialogue(list[static_cast<std::size_t>(index)]);
}

// Returns the flight's handle, so the caller chooses: awaited, the scene holds until the mascot
// arrives; not awaited, the flight runs alongside the next step.
engine::SequenceHandle NewDefenderEvent::Fly(Vec2 to, float scale, float facing, bool lookPlayer) {
    return MascotBehavior::FlyTo(to, scale, facing, lookPlayer);
}

void NewDefenderEvent::SetLookPlayer(bool look) const { MascotBehavior::LookAtPlayer(look); }

// The one place where the light is changed; veil and glow move in opposite directions. At 0.25 the
// veil's alpha is 0.75 and the glow's is 0.25. The glow keeps its own colour, and only its alpha
// is written.
void NewDefenderEvent::SetBrightness(float value) {
    brightness = value;
    if (engine::SpriteRenderer* veil = darkness.Get()) veil->color = engine::Color(0, 0, 0, 1 - value);
    if (engine::SpriteRenderer* glow = lightGlow.Get()) {
        engine::Color c = glow->color;
        c.a = value;
        glow->color = c;
    }
}

Sequence NewDefenderEvent::LightUp() {
    TracePhase("light");
    // Grows by half of the full light each second, so it is full after two.
    for (float intensity = 0; intensity < 100;) {
        // At 0.02 s a frame this adds 1, so full light takes 100 frames. The cap makes the last
        // step land on exactly 100; beyond it the veil's alpha would fall below zero.
        intensity = std::min(100.0f, intensity + 50 * engine::Time::DeltaTime());
        SetBrightness(intensity / 100);
        co_await NextFrame();
    }
}

// Each leg is awaited and larger than the one before (0.5, 2.5, then 5), so the mascot seems to
// come from far away up to the viewer.
Sequence NewDefenderEvent::Arrive() {
    co_await Fly(kHigh, 0.5f, -1, true);
    co_await Fly(kFarRight, 2.5f, 1, true);
    co_await Fly(kCloseUp, 5, -1, true);
}

// Gives the first defender not marked destroyed, or null while the egg has not hatched yet. It
// does not check the kind, so it counts on the new dragon being the only defender here.
Defender* NewDefenderEvent::HatchedDefender() {
    for (Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        if (!d->gameObject().IsDestroyed()) return d;
    }
    return nullptr;
}

// Waits frame by frame, for as long as it takes, first for a defender to exist and then for its
// isDead to clear. If the dragon vanishes during the second wait, the empty handle ends the loop,
// so callers must check hatchedHandle before they use it.
Sequence NewDefenderEvent::HatchedAndCheered() {
    Defender* hatched = nullptr;
    while ((hatched = HatchedDefender()) == nullptr) co_await NextFrame();
    // Kept as a handle because the dragon has to be looked up again after many frames, when a
    // plain pointer might be stale.
    hatchedHandle = hatched;
    while (hatchedHandle && hatchedHandle->isDead) co_await NextFrame();
    TracePhase("hatched");
    if (!GameStatus::winGameDelegate.Empty()) GameStatus::winGameDelegate.Invoke();
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->cheer, 0, 1);
    co_await WaitSeconds{kCheerSeconds};
}

// Leaves for the day to come. The finished flag makes sure that the loader is asked only once.
void NewDefenderEvent::Finish() {
    if (finished) return;
    finished = true;
    TracePhase("end");
    if (LevelLoader* loader = LevelLoader::instance.Get()) loader->LoadAfterDefenderEvent();
}

// ---- the hatching ----

Sequence NewDefenderEvent::newDefenderEvent() {
    co_await Arrive();
    co_await Say(defaultDialogue, 0);
    // Not awaited: the mascot flies behind the cave while the light is coming up.
    Fly(kBehindTheCave, 1, -1, true);
    co_await LightUp();
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    // Without a mascot nobody can carry the egg and HatchedAndCheered would wait for a hatching
    // that never comes, so the scene ends here.
    if (mascot == nullptr) {
        engine::Log::Error("the new-defender scene has no mascot; it goes on to the day");
        Finish();
        co_return;
    }
    // The conversation below can last many frames; the handle tells afterwards whether the mascot
    // still exists.
    engine::Handle<MascotBehavior> mascotHandle = mascot;
    mascot->SetEgg(eggType);
    Fly(kBesideTheCave, 1, -1, true);
    co_await Say(defaultDialogue, 1);
    if (mascotHandle) mascot->SetEggAndGo(kEggSquare, eggType, false);
    TracePhase("egg");
    co_await WaitSeconds{1.2f};
    co_await Fly(kBesideTheCave, 1, -1, false);
    co_await HatchedAndCheered();
    Defender* hatched = hatchedHandle.Get();
    if (hatched != nullptr) {
        if (engine::Animator* a = hatched->animator.Get(); a != nullptr && a->HasParameter(DefenderRig::kIdle))
            a->SetTrigger(DefenderRig::kIdle);
    }
    // eggType fits at most one of these branches. A dragon that is gone skips its show, and Finish
    // still runs.
    if (eggType == Egg::Emerald && hatched != nullptr) {
        co_await EmeraldShow(*hatched);
        // Raised here because EmeraldShow does not do it itself, while the Tornado's and the
        // Topaz's shows do so at their end.
        RaiseTutorialDone();
    }
    if (eggType == Egg::Crystal && hatched != nullptr) co_await CrystalShow(*hatched);
    if (eggType == Egg::Tornado && hatched != nullptr) co_await TornadoShow(*hatched);
    if (eggType == Egg::Topaz && hatched != nullptr) co_await TopazShow(*hatched);
    // The other kinds' shows come with their dragons.
    Finish();
}

Sequence NewDefenderEvent::EmeraldShow(Defender& hatched) {
    // The reference is good only until the first wait; after that the dragon is reached through
    // this handle and checked each time.
    engine::Handle<Defender> emerald = hatched;
    co_await Fly(kCloseUp, 5, -1, true);
    co_await Say(emeraldDialogue, 0);
    // Its spew: the rig's switch, or the dragon's own effect where its rig has none.
    engine::Handle<engine::ParticleSystem> spew;
    if (emerald) {
        engine::Animator* a = emerald->animator.Get();
        if (a != nullptr && a->HasParameter(kVomit)) {
            a->SetBool(kVomit, true);
        } else if (engine::Transform* effect = emerald->transform().Find(kSpewEffect)) {
            spew = effect->gameObject().GetComponent<engine::ParticleSystem>();
            effect->gameObject().SetActive(true);
            if (spew) spew->Play();
        }
    }
    TracePhase("show");
    co_await NextFrame();
    co_await Fly(kBesideTheCave, 1, -1, false);
    co_await WaitSeconds{0.2f};
    if (MascotBehavior* mascot = MascotBehavior::instance.Get()) mascot->Scream();
    co_await WaitSeconds{4};
    // The spew stops: the emerald's own playing effect (never another object's).
    if (emerald) {
        for (auto* effect : emerald->gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
            // Stops the first effect found playing and no more. The rig's switch is then turned
            // off too, which does nothing on a rig without one.
            if (effect->IsPlaying()) {
                effect->Stop();
                break;
            }
        }
        SetBoolIfThere(emerald->animator.Get(), kVomit, false);
    }
    co_await WaitSeconds{0.5f};
    SetLookPlayer(true);
    co_await Say(emeraldDialogue, 1);
}

// ---- the crystal introduction ----

void NewDefenderEvent::StoreDefaultCrystalConfig() {
    // Every playing of the introduction starts the crystals afresh: the default is stored and read
    // again for the day that follows (the old pairs are dropped, or they would be kept).
    CrystalManager::Reset();
    GameSettings::SetCrystalConfig(CrystalManager::kDefaultConfig);
    engine::Trace::Event("crystal_config", {{"code", CrystalManager::kDefaultConfig}});
    // Loaded for the day that chose this variant, which is day 19.
    CrystalManager::LoadCrystalConfig(LevelLoader::newDefenderNextScene);
}

// The crystal introduction. Unlike the hatching scene, it waits for the mascot to be behind the
// cave before the light comes up, and the mascot carries no egg: an egg already placed in the
// scene is woken instead.
Sequence NewDefenderEvent::CrystalTutorial() {
    co_await Arrive();
    co_await Say(crystalTutoDialogue, 0);
    co_await Fly(kBehindTheCave, 1, -1, true);
    if (engine::GameObject* c = crystal.Get()) {
        for (auto* effect : c->GetComponentsInChildren<engine::ParticleSystem>()) effect->Play();
    }
    co_await LightUp();
    co_await Fly(kBesideTheCave, 1, -1, true);
    co_await Say(crystalTutoDialogue, 1);
    SetLookPlayer(false);
    // The crystals are set up before the egg wakes, so the ruby hatches with the default
    // configuration already loaded.
    StoreDefaultCrystalConfig();
    // eggPos is set by hand, since SetEggAndGo is not used in this variant.
    MascotBehavior::eggPos = kCrystalEggAt;
    if (engine::GameObject* egg = eggToHatch.Get()) {
        egg->SetActive(true);
        if (auto* a = egg->GetComponent<engine::Animator>()) a->SetEnabled(true);
    }
    TracePhase("egg");
    co_await HatchedAndCheered();
    if (Defender* ruby = hatchedHandle.Get()) {
        // The look of a ruby with a red crystal, on every part drawn with the dragon's material.
        const engine::Color glow(kRedCrystalGlowStrength, 0, 0, kRedCrystalGlowStrength);
        // The true takes in inactive children as well, so parts hidden at this moment have the
        // look when they appear. Parts without the material tag keep their own colours.
        for (auto* r : ruby->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (!r->gameObject().CompareTag(Defender::kMaterialTag)) continue;
            r->material.SetFloat(engine::Material::kHue, kRedCrystalHue);
            r->material.SetFloat(engine::Material::kGlow, 1);
            r->material.SetColor(engine::Material::kGlowColor, glow);
        }
        if (engine::Animator* a = ruby->animator.Get(); a != nullptr && a->HasParameter(DefenderRig::kIdle))
            a->SetTrigger(DefenderRig::kIdle);
    }
    SetLookPlayer(true);
    co_await Say(crystalTutoDialogue, 2);
    // Stands outside the ruby's check, so the introduction counts as seen even if the dragon is
    // gone.
    RaiseTutorialDone();
    Finish();
}

}  // namespace kivalor
