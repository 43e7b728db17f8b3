#pragma once
// The crystal screen, opened before every day from day 19: the egg bar comes in, then the panel
// shows the crystals the player owns. The player picks a crystal, gives it to a kind by pressing
// that kind's egg button, and chooses its colour; the panel shows the kind's model tinted and
// glowing in that colour, its name and what each colour does to it, and the egg buttons show the
// price a green crystal lowers. Confirming stores the configuration and starts the day.
//
// One crystal per kind: a button whose kind another crystal already holds ignores the press, so the
// configuration can always be stored.
//
// The cards of the kinds that hold a crystal pop forward on the bar while it is open; a big crystal
// pops and flashes when its colour is changed.
//
// Open/Confirm for the scripted stages: OpenCrystalUI() opens it; SaveAndPlay() confirms; `open`
// says whether it is still up.
#include <array>
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kivalor {

class CrystalManagerUI : public engine::Component {
public:
    static constexpr int kSlots = 3;
    static constexpr int kKinds = 6;
    static constexpr float kGlowStrength = 8.474335f;
    static constexpr float kPanelDelay = 0.5f;  // after the bar has come in

    static inline engine::Handle<CrystalManagerUI> instance;
    static inline bool open = false;

    // ---- scene values ----
    bool disabled = false;  // the level status never opens it
    engine::Handle<engine::GameObject> window;
    std::array<engine::Handle<engine::GameObject>, kSlots> bigCrystals;           // the control of each crystal
    std::array<engine::Handle<engine::Image>, kSlots> bigCrystalImages;           // tinted with its colour
    std::array<engine::Handle<engine::Animator>, kSlots> bigCrystalAnimators;     // its float and colour change
    std::array<engine::Handle<engine::GameObject>, kSlots> bigCrystalSparkles;    // round the picked one
    std::array<engine::Handle<engine::GameObject>, kSlots> buttonCrystals;        // small, on their kind's button
    std::array<engine::Handle<engine::GameObject>, kSlots> colorCrystalSparkles;  // round the chosen colour
    std::array<engine::Handle<engine::Label>, kSlots> colorEffectTexts;           // red, blue, green
    std::array<engine::Handle<engine::GameObject>, kKinds> defenderModels;
    std::array<engine::Material, kKinds> defenderMaterials;
    engine::Handle<engine::Label> defenderName;
    std::array<engine::Handle<engine::GameObject>, kSlots> colorControls;  // red, blue, green
    engine::Handle<engine::GameObject> playControl;
    // Each crystal's colour mark (on the big crystal and on the small one), set with its colour.
    std::array<engine::Handle<engine::Image>, kSlots> bigCrystalMarks;
    std::array<engine::Handle<engine::Image>, kSlots> buttonCrystalMarks;

    // ---- state ----
    int pickedCrystal = 0;

    void OnCreate() override;
    void OnDestroy() override;

    void OpenCrystalUI();
    void CrystalPick(int crystal);
    // The kind of a pressed egg button. A kind another crystal holds is refused (false).
    bool DefenderPick(int defender);
    void ColorPick(int colorIndex);
    void SaveAndPlay();

    // The "_Hue" of a kind's model in a colour.
    static float Hue(int kind, int colorIndex);
    // The shown kind's name and the red, blue and green effect, in the player's language.
    struct KindTexts {
        const char* name;
        std::array<const char*, 3> effects;
    };
    static const KindTexts& Texts(int kind, bool portuguese);
    // The kind whose model is shown, or -1.
    int ShownKind() const;
    // The panel is up and takes picks (from half a second after the bar has come in until confirmed).
    bool PanelUp() const { return panelUp; }
    // It has been confirmed in this scene (the last day's stays confirmed though its clock never runs).
    bool Confirmed() const { return confirmed; }

private:
    engine::Sequence Opening();
    void SetDefenderHue();
    void CheckForCostReduction() const;
    void ShowCrystalHolders() const;
    void ApplyMaterial(int kind);
    int shownKind = -1;
    bool panelUp = false;
    bool confirmed = false;
};

}  // namespace kivalor
