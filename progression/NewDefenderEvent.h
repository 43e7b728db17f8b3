#pragma once
// The director of the new-defender scene, played between two days. In the dark the mascot flies in
// and talks, the light comes up, it carries the egg of a new dragon kind out and drops it, the egg
// hatches, everybody cheers, and the new dragon shows what it can do while the mascot comments; one
// variant introduces the crystals instead. A player who has seen the scene is asked first whether to
// watch it again. At the end the scene loader goes on to the day the scene was shown for, and the
// notebook page of the new kind is unlocked as the scene is left.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "story/DialogueObject.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace kivalor {

class Defender;

class NewDefenderEvent : public engine::Component {
public:
    // Which cut-scene plays, by the day it leads to.
    enum class Variant { Emerald, Crystal, Tornado, Topaz, CrystalTutorial };
    static Variant ChooseVariant(int newDefenderNextScene);
    // "Emerald", "Crystal", "Tornado", "Topaz", "CrystalTutorial" (the trace's names).
    static std::string_view VariantName(Variant variant);
    // The kind that hatches (Egg::Type), or -1 for the crystal introduction.
    static int EggTypeOf(Variant variant);
    // The notebook slot the scene unlocks as it is left; 0 for none.
    static int NotebookSlotOf(Variant variant);
    // Whether the variant is made yet; the others show the scene's stand-in caption.
    static bool IsBuilt(Variant variant);
    // The light's brightness (0 dark to 1 full) after some seconds of the light coming up.
    static float Brightness(float seconds);
    static constexpr float kLightUpSeconds = 2;

    static inline engine::Handle<NewDefenderEvent> instance;

    // ---- scene values ----
    // The scene's light: the dark veil over the scenery (its alpha falls as the light comes up) and
    // the warm glow from the cave (its alpha rises).
    engine::Handle<engine::SpriteRenderer> darkness;
    engine::Handle<engine::SpriteRenderer> lightGlow;
    engine::Handle<engine::RectTransform> repeatWindow;
    engine::Handle<engine::Label> repeatLabel;
    std::vector<DialogueObject> defaultDialogue;
    std::vector<DialogueObject> emeraldDialogue;
    std::vector<DialogueObject> crystalDefDialogue;
    std::vector<DialogueObject> tornadoDialogue;
    std::vector<DialogueObject> topazDialogue;
    std::vector<DialogueObject> crystalTutoDialogue;
    engine::Handle<engine::GameObject> crystal;     // the crystal shown in the crystal introduction
    engine::Handle<engine::GameObject> eggToHatch;  // its egg, still until it should hatch
    engine::Prefab enemyEmpty;  // the Topaz's target, put where the mascot hovers
    engine::Prefab shockFX;     // crackles on the mascot when the bolt strikes it

    // ---- state ----
    int newNotebookInfo = 0;
    int eggType = -1;
    float brightness = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The repeat window's two controls: plays the scene, or goes on to the day at once.
    void RepeatScene(bool repeat);
    void ChooseDefenderScene();
    bool RepeatWindowOpen() const { return asked && !answered; }
    bool Playing() const { return playing; }

private:
    engine::Sequence newDefenderEvent();
    engine::Sequence EmeraldShow(Defender& hatched);
    engine::Sequence CrystalShow(Defender& hatched);  // in NewDefenderCrystal.cpp
    engine::Sequence TornadoShow(Defender& hatched);  // in NewDefenderTornado.cpp
    engine::Sequence TopazShow(Defender& hatched);    // in NewDefenderTopaz.cpp
    engine::Sequence CrystalTutorial();
    engine::Sequence LightUp();
    engine::Sequence HatchedAndCheered();
    engine::Sequence Say(const std::vector<DialogueObject>& list, int index);
    engine::SequenceHandle Fly(engine::Vec2 to, float scale, float facing, bool lookPlayer);
    engine::Sequence Arrive();
    void SetLookPlayer(bool look) const;
    void SetBrightness(float value);
    void Finish();
    void TracePhase(const char* phase) const;
    static void RaiseTutorialDone();
    static void StoreDefaultCrystalConfig();
    static Defender* HatchedDefender();

    Variant variant = Variant::Emerald;
    bool asked = false;
    bool answered = false;
    bool playing = false;
    bool finished = false;
    engine::Handle<Defender> hatchedHandle;
    engine::SequenceHandle windowLerp;
};

}  // namespace kivalor
