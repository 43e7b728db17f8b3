/*
 * Turns each pick on the crystal screen into an edit of the shared list CrystalManager::crystals,
 * then redraws what depends on it. Picks cascade: CrystalPick calls DefenderPick with the kind the
 * crystal already has, and DefenderPick calls ColorPick with its present colour, so one call
 * refreshes sparkles, model, texts, tints and prices. The later steps work on pickedCrystal, so it
 * must be set before them. Opening fills the list before it raises panelUp, and SaveAndPlay does
 * nothing until that flag is up. Until then the edits live only in the list.
 */
#include "progression/CrystalManagerUI.h"

#include <algorithm>

#include "battle/GameStatus.h"
#include "dragons/Defender_Emerald.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/GridController.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalScreenRigs.h"
#include "progression/GameSettings.h"

namespace kivalor {

namespace {
using KindTexts = CrystalManagerUI::KindTexts;

// Per kind: English, then Portuguese.
const KindTexts kTexts[CrystalManagerUI::kKinds][2] = {
    {{"Shrubberloin",
      {"Enhances it's toxic gas reach, but produce less meat", "Produces meat faster",
       "Becomes much more resistant to attacks"}},
     {"Filemigneira",
      {"Aumenta o alcance do gás venenoso, mas gera menos carne", "Gera carne mais rapidamente",
       "Torna-se muito mais resistente a ataques"}}},
    {{"Charrly",
      {"Spits lava, which hurts more. Much more.", "Moves and spits faster, his eggs takes less time to ready",
       "Becomes more resistant to attacks"}},
     {"Chamusco",
      {"Cospe lava, que machuca mais. Bem mais.", "Move-se e cospe mais rápido, seus ovos ficam prontos em menos tempo",
       "Torna-se mais resistente a ataques"}}},
    {{"Spewpukey", {"Spews lava in a large area", "Takes less time to become ready", "Eats less meat before it pukes"}},
     {"Gorfão",
      {"Gorfa lava em uma área grande", "Leva menos tempo para ficar pronto", "Come menos carne até gorfar"}}},
    {{"Precious",
      {"Becames capable of ranged attack", "Moves much faster and eggs takes less time to ready",
       "Becomes even more resistant to attacks"}},
     {"Pedrita",
      {"Torna-se capaz de atacar à distância", "Move-se muito mais rápido e os ovos ficam prontos em menos tempo",
       "Torna-se ainda mais resistente a ataques"}}},
    {{"Galey",
      {"His gale hurts enemies", "Flaps his wings for more time before tiring", "His eggs takes less meat to produce"}},
     {"Tufinho",
      {"Seu tufão machuca os inimigos", "Bate as asas por mais tempo antes de cansar",
       "Custa menos carne para produzir seus ovos"}}},
    {{"Sparkster",
      {"His lightning hits three directions, but slightly weaker",
       "Bad for his allergies. He'll sneeze a lot more, poor thing", "Becomes much more resistant to attacks"}},
     {"Espoleta",
      {"Seu raio atinge em três direções, porém um pouco mais fraco",
       "Ataca a sua alergia e ele espirra mais, pobre coitado", "Torna-se muito mais resistente a ataques"}}},
};

// One row per kind, in the order of kTexts, with the columns red, blue and green. Kind 4 in blue
// is kHues[4][1], which is 10.
constexpr float kHues[CrystalManagerUI::kKinds][3] = {
    {80, 50, 17}, {90, 50, 30}, {60, 30, 85}, {80, 65, 35}, {40, 10, 80}, {90, 50, 30},
};

// Same order as the columns of kHues, so one colour index serves both. SetDefenderHue multiplies
// these by kGlowStrength, which turns red into about (8.47, 0, 0, 8.47).
const engine::Color kGlowColours[3] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};

// Rows 4 and 2 of kTexts, the two kinds whose green effect is about meat. CheckForCostReduction
// changes the price of these two and leaves the other buttons alone.
constexpr int kTornado = 4;
constexpr int kEmerald = 2;

// An empty handle is skipped, so callers can loop over whole arrays without checking which slots
// the scene has filled.
void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
    if (engine::GameObject* g = o.Get()) g->SetActive(active);
}
}  // namespace

// `open` is static and outlives the component, so a new screen has to lower it or OpenCrystalUI
// would return at once. The materials start without tint or glow until SetDefenderHue fills them
// from the list.
void CrystalManagerUI::OnCreate() {
    instance = this;
    open = false;
    for (engine::Material& m : defenderMaterials) {
        m.SetFloat(engine::Material::kHue, 0);
        m.SetFloat(engine::Material::kGlow, 0);
    }
}

// The instance is cleared only while it still points here. If another screen has registered itself
// in the meantime, its registration stays.
void CrystalManagerUI::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    open = false;
}

// A bad kind or colour gives 0, the same hue a kind without a crystal has.
float CrystalManagerUI::Hue(int kind, int colorIndex) {
    if (!Egg::IsKind(kind) || colorIndex < 0 || colorIndex > 2) return 0;
    return kHues[kind][colorIndex];
}

// A bad kind falls back to row 0, so the reference is valid for any input. It points into a
// constant table, so callers may keep it.
const CrystalManagerUI::KindTexts& CrystalManagerUI::Texts(int kind, bool portuguese) {
    return kTexts[Egg::IsKind(kind) ? kind : 0][portuguese ? 1 : 0];
}

int CrystalManagerUI::ShownKind() const { return shownKind; }

void CrystalManagerUI::OpenCrystalUI() {
    if (open) return;  // already up (a scripted stage and the opening both asking)
    StartSequence(Opening());
}

engine::Sequence CrystalManagerUI::Opening() {
    // Raised before the first wait, so a second request made while the bar is still coming in is
    // turned away by OpenCrystalUI.
    open = true;
    engine::Trace::Event("crystal_screen", {{"phase", "open"}});
    UIManager::SortButtons();
    co_await UIManager::StartAllButtons(false);  // the bar comes in (the meat counter with it)
    co_await engine::WaitSeconds{kPanelDelay};
    SetActive(window, true);
    // Has to run before panelUp is raised: a confirm that got through earlier would save a list
    // that had not been loaded. The owned count below is also read from the loaded list.
    CrystalManager::LoadCrystalConfig();
    panelUp = true;
    const int owned = static_cast<int>(CrystalManager::crystals.size());
    // Slots past the owned count are hidden in both sizes. With two crystals owned, slots 0 and 1
    // show and slot 2 does not.
    for (int i = 0; i < kSlots; ++i) {
        SetActive(bigCrystals[static_cast<size_t>(i)], i < owned);
        SetActive(buttonCrystals[static_cast<size_t>(i)], i < owned);
    }
    // The three slots start at 1, 0.92 and 0.84 of the colour change, which keeps their animations
    // out of step with each other.
    float start = BigCrystalRig::kFirstStart;
    for (int i = 0; i < kSlots; ++i, start -= BigCrystalRig::kStartStep) {
        if (engine::Animator* a = bigCrystalAnimators[static_cast<size_t>(i)].Get(); a != nullptr && i < owned)
            a->Play(BigCrystalRig::kColorChangeState, start);
    }
    // Every owned crystal is picked once, because a pick is what puts the small crystal on its
    // button and tints both sizes. Going backwards leaves crystal 0 as the picked one: with three
    // owned the order is 2, 1, 0.
    for (int i = owned - 1; i >= 0; --i) CrystalPick(i);
}

void CrystalManagerUI::CrystalPick(int crystal) {
    if (crystal < 0 || crystal >= static_cast<int>(CrystalManager::crystals.size())) return;
    pickedCrystal = crystal;
    for (auto& s : bigCrystalSparkles) SetActive(s, false);
    // The colour sparkles are cleared too, since they belong to the crystal picked before.
    // ColorPick lights the right one at the end of the cascade.
    for (auto& s : colorCrystalSparkles) SetActive(s, false);
    SetActive(bigCrystalSparkles[static_cast<size_t>(crystal)], true);
    // Hands the crystal its own kind again. The assignment stays the same, but the model, texts
    // and colour on the panel now follow this crystal.
    DefenderPick(CrystalManager::crystals[static_cast<size_t>(crystal)].assignedDefender);
}

// All refusals come before the first write, so a false result leaves the list and the panel as
// they were.
bool CrystalManagerUI::DefenderPick(int defender) {
    auto& crystals = CrystalManager::crystals;
    if (!Egg::IsKind(defender) || pickedCrystal < 0 || pickedCrystal >= static_cast<int>(crystals.size())) return false;
    // The picked crystal's index is passed along so that its own kind is not refused. CrystalPick
    // depends on this when it hands back the stored kind.
    if (CrystalManager::HeldByOther(defender, pickedCrystal)) {
        engine::Trace::Event("crystal_refused", {{"kind", Egg::Name(defender)}, {"crystal", pickedCrystal}});
        return false;
    }
    CrystalManager::Crystal& picked = crystals[static_cast<size_t>(pickedCrystal)];
    picked.assignedDefender = defender;
    // Comes after the assignment, because the cards are drawn from the list: the kind just given
    // up drops back and the new one pops forward in the same pass.
    ShowCrystalHolders();
    for (size_t k = 0; k < defenderModels.size(); ++k) SetActive(defenderModels[k], static_cast<int>(k) == defender);
    shownKind = defender;
    // The small crystal sits on its kind's egg button.
    if (engine::GameObject* small = buttonCrystals[static_cast<size_t>(pickedCrystal)].Get()) {
        if (DefenderButton* button = UIManager::ButtonOfKind(defender)) {
            small->transform().SetParent(&button->transform(), false);
            small->SetActive(true);
        } else {
            small->SetActive(false);  // the day offers no button of that kind
        }
    }
    const KindTexts& t = Texts(defender, GameSettings::PortugueseElseEnglish());
    if (engine::Label* name = defenderName.Get()) name->text = t.name;
    for (size_t c = 0; c < colorEffectTexts.size(); ++c) {
        if (engine::Label* label = colorEffectTexts[c].Get()) label->text = t.effects[c];
    }
    // ColourIndex is negative for a colour outside the three. The max turns that into 0, so such a
    // crystal becomes red here and ColorPick writes red into the list.
    ColorPick(std::max(0, CrystalManager::ColourIndex(picked.color)));
    return true;
}

void CrystalManagerUI::ColorPick(int colorIndex) {
    auto& crystals = CrystalManager::crystals;
    if (colorIndex < 0 || colorIndex >= CrystalManager::kColourCount || pickedCrystal < 0 ||
        pickedCrystal >= static_cast<int>(crystals.size()))
        return;
    CrystalManager::Crystal& picked = crystals[static_cast<size_t>(pickedCrystal)];
    // Compared before the new colour is written below, or the two would always match. It also
    // keeps the pop from replaying when DefenderPick passes the unchanged colour.
    if (CrystalManager::ColourIndex(picked.color) != colorIndex) {
        if (engine::Animator* a = bigCrystalAnimators[static_cast<size_t>(pickedCrystal)].Get())
            a->Play(BigCrystalRig::kColorChangeState, 0);
    }
    picked.color = CrystalManager::colors[static_cast<size_t>(colorIndex)];
    for (size_t c = 0; c < colorCrystalSparkles.size(); ++c)
        SetActive(colorCrystalSparkles[c], static_cast<int>(c) == colorIndex);
    if (engine::GameObject* small = buttonCrystals[static_cast<size_t>(pickedCrystal)].Get()) {
        if (auto* image = small->GetComponentInChildren<engine::Image>(true)) image->color = picked.color;
    }
    if (engine::Image* big = bigCrystalImages[static_cast<size_t>(pickedCrystal)].Get()) big->color = picked.color;
    for (auto* marks : {&bigCrystalMarks, &buttonCrystalMarks}) {
        if (engine::Image* mark = (*marks)[static_cast<size_t>(pickedCrystal)].Get())
            mark->SetSprite(CrystalManager::kMarkSprites[colorIndex]);
    }
    // Both calls read the whole list, so they must follow the write to picked.color.
    SetDefenderHue();
    CheckForCostReduction();
}

// Rebuilds all tints from nothing instead of tracking what changed, so a kind that lost its
// crystal goes plain by itself. If a green crystal moves from kind 1 to kind 3, kind 1 keeps the
// zeros set first, while kind 3 gets hue 35 and a glow of about (0, 8.47, 0, 8.47).
void CrystalManagerUI::SetDefenderHue() {
    for (engine::Material& m : defenderMaterials) {
        m.SetFloat(engine::Material::kHue, 0);
        m.SetFloat(engine::Material::kGlow, 0);
    }
    for (const CrystalManager::Crystal& c : CrystalManager::crystals) {
        const int colour = CrystalManager::ColourIndex(c.color);
        // Also guards the indexing below: kGlowColours and defenderMaterials are read without a
        // further check.
        if (colour < 0 || !Egg::IsKind(c.assignedDefender)) continue;
        engine::Material& m = defenderMaterials[static_cast<size_t>(c.assignedDefender)];
        m.SetFloat(engine::Material::kHue, Hue(c.assignedDefender, colour));
        const engine::Color g = kGlowColours[colour];
        m.SetColor(engine::Material::kGlowColor,
                   {g.r * kGlowStrength, g.g * kGlowStrength, g.b * kGlowStrength, g.a * kGlowStrength});
        m.SetFloat(engine::Material::kGlow, 1);
    }
    // Runs for every kind, not just the holders, so that cleared tints reach the models as well.
    for (int k = 0; k < kKinds; ++k) ApplyMaterial(k);
}

// Copies three values into each renderer's own material and does not replace the material, so its
// other settings survive. defenderMaterials stays the one source for them.
void CrystalManagerUI::ApplyMaterial(int kind) {
    engine::GameObject* model = defenderModels[static_cast<size_t>(kind)].Get();
    if (model == nullptr) return;
    const engine::Material& from = defenderMaterials[static_cast<size_t>(kind)];
    for (auto* r : model->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        r->material.SetFloat(engine::Material::kHue, from.GetFloat(engine::Material::kHue));
        r->material.SetFloat(engine::Material::kGlow, from.GetFloat(engine::Material::kGlow));
        r->material.SetColor(engine::Material::kGlowColor, from.GetColor(engine::Material::kGlowColor));
    }
}

void CrystalManagerUI::ShowCrystalHolders() const {
    // With `open` false every button is told false, whatever the list says. The index -1 stands
    // for no crystal, so no holder is left out of the question.
    for (int kind = 0; kind < kKinds; ++kind) {
        if (DefenderButton* b = UIManager::ButtonOfKind(kind))
            b->ShowHoldsCrystal(open && CrystalManager::HeldByOther(kind, -1));
    }
}

// Both prices are worked out afresh on each call, so taking the green crystal away restores the
// normal one. With green on kind 4 alone, that button gets myGreenCrystalCost and the button of
// kind 2 gets myDefenderCost.
void CrystalManagerUI::CheckForCostReduction() const {
    bool greenTornado = false;
    bool greenEmerald = false;
    for (const CrystalManager::Crystal& c : CrystalManager::crystals) {
        const bool green = CrystalManager::ColourIndex(c.color) == CrystalManager::kGreen;
        greenTornado = greenTornado || (green && c.assignedDefender == kTornado);
        greenEmerald = greenEmerald || (green && c.assignedDefender == kEmerald);
    }
    const std::pair<int, bool> lowered[] = {{kTornado, greenTornado}, {kEmerald, greenEmerald}};
    for (auto [kind, green] : lowered) {
        if (DefenderButton* b = UIManager::ButtonOfKind(kind)) {
            b->myCurrentCost = green ? b->myGreenCrystalCost : b->myDefenderCost;
            b->UpdateCost();
        }
    }
}

void CrystalManagerUI::SaveAndPlay() {
    if (!open || !panelUp) return;  // the crystals are loaded only once the panel is up
    // Lowered first, so a second confirm returns at the check above and the day is started once.
    panelUp = false;
    confirmed = true;
    // The Emerald is never placed, so no dragon of its kind starts to read its crystal: it is set
    // here (with blue, its button's recharge too).
    Defender_Emerald::crystalUpgd = -1;
    Defender_Emerald::ApplyCrystalUpgrade(CrystalManager::ColourOf(kEmerald));
    CrystalManager::SaveCrystalConfig();
    UIManager::UpdateButtons();
    engine::Trace::Event("crystal_screen", {{"phase", "confirm"}});
    // Must be lowered before the cards are redrawn, since ShowCrystalHolders reads it.
    open = false;
    ShowCrystalHolders();  // every card is set back
    SetActive(window, false);
    if (GameStatus* status = GameStatus::instance.Get()) status->CountTotalTimeSetTimeBarAndStartGame();
    if (GridController* grid = GridController::instance.Get()) {
        if (engine::GameObject* board = grid->checkerBoard.Get()) board->SetActive(true);
    }
}

}  // namespace kivalor
