/*
 * Gathers the crystals, the crystal screen, the button costs and the upgrade colours into one JSON
 * object. Much of it comes from static members, which can be read without a crystal screen; only
 * what belongs to the screen's instance depends on its handle. Colours pass through one
 * index-to-name table, so the crystals and the upgrades use the same words.
 */
#include "app/CrystalState.h"

#include <vector>

#include "app/JsonObject.h"
#include "dragons/Defender_Emerald.h"
#include "dragons/Defender_Ruby.h"
#include "engine/ui/Label.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/MeatPlant.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/GameSettings.h"

namespace kivalor {

namespace {
// The order must match the numbers given by CrystalManager::ColourIndex and stored in the
// crystalUpgd fields: 0 is red, 1 blue, 2 green.
const char* const kColourNames[] = {"red", "blue", "green"};

// An index outside 0 to 2 reads "none", so a negative or too large value never reaches the array.
std::string ColourName(int index) { return index >= 0 && index < 3 ? kColourNames[index] : "none"; }

// An empty handle gives the same empty text as a label with nothing written on it.
std::string LabelText(const engine::Handle<engine::Label>& label) {
    const engine::Label* l = label.Get();
    return l != nullptr ? l->text : "";
}
}  // namespace

std::string CrystalState::Json() {
    std::vector<std::string> crystals;
    for (const CrystalManager::Crystal& c : CrystalManager::crystals) {
        crystals.push_back(JsonObject()
                               .Text("kind", Egg::Name(c.assignedDefender))
                               .Text("color", ColourName(CrystalManager::ColourIndex(c.color)))
                               .Close());
    }
    JsonObject screen;
    const CrystalManagerUI* ui = CrystalManagerUI::instance.Get();
    screen.Bool("open", CrystalManagerUI::open).Bool("panel", ui != nullptr && ui->PanelUp());
    // Without a screen instance the keys picked, kind, name and effects are left out, not written
    // as empty.
    if (ui != nullptr) {
        std::vector<std::string> effects;
        // JsonList is given finished JSON values, so plain label text has to be quoted first.
        for (const auto& label : ui->colorEffectTexts) effects.push_back(engine::Trace::Quote(LabelText(label)));
        // May be a number that is no kind; the report then has an empty text for it.
        const int shown = ui->ShownKind();
        screen.Int("picked", ui->pickedCrystal)
            .Text("kind", Egg::IsKind(shown) ? Egg::Name(shown) : "")
            .Text("name", LabelText(ui->defenderName))
            .Add("effects", JsonList(effects));
    }
    std::vector<std::string> costs;
    for (auto& h : UIManager::DefenderButtonList) {
        if (const DefenderButton* b = h.Get())
            costs.push_back(
                JsonObject().Text("kind", Egg::Name(b->myDefenderType)).Int("cost", b->myCurrentCost).Close());
    }
    // Added outside the block above, so the costs are reported even when there is no crystal
    // screen.
    screen.Add("buttonCosts", JsonList(costs));
    return JsonObject()
        .Int("code", GameSettings::CrystalConfig())
        .Add("crystals", JsonList(crystals))
        .Add("screen", screen.Close())
        .Add("upgrades", JsonObject()
                             .Text("plant", ColourName(MeatPlant::crystalUpgd))
                             .Text("ruby", ColourName(Defender_Ruby::crystalUpgd))
                             .Text("emerald", ColourName(Defender_Emerald::crystalUpgd))
                             .Close())
        .Close();
}

}  // namespace kivalor
