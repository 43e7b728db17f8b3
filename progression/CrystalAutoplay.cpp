#include "progression/CrystalAutoplay.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalManagerUI.h"
#include "story/DialogueSystem.h"

namespace kivalor {

namespace {
// In the order it prefers them.
constexpr std::pair<int, int> kPreferred[] = {
    {Egg::Ruby, CrystalManager::kRed},      {Egg::Plant, CrystalManager::kBlue},
    {Egg::Crystal, CrystalManager::kGreen}, {Egg::Topaz, CrystalManager::kGreen},
    {Egg::Tornado, CrystalManager::kGreen}, {Egg::Emerald, CrystalManager::kBlue},
};

std::deque<std::function<void()>> gSteps;  // one a frame, kFramesBetweenClicks apart
int gWait = 0;

void Click(engine::Vec2 screen) {
    gSteps.emplace_back([screen] { engine::Input::FeedPointerPosition(screen); });
    gSteps.emplace_back([] { engine::Input::FeedMouseButton(engine::Input::kLeft, true); });
    gSteps.emplace_back([] { engine::Input::FeedMouseButton(engine::Input::kLeft, false); });
}

bool ClickControl(engine::GameObject* control, const char* what) {
    engine::Button* b = control != nullptr ? control->GetComponent<engine::Button>() : nullptr;
    if (b == nullptr || !control->ActiveInHierarchy()) return false;
    engine::Trace::Event("autoplay", {{"press", what}});
    Click(b->ScreenCenter());
    return true;
}

std::vector<int> OfferedKinds() {
    std::vector<int> kinds;
    for (auto& h : UIManager::DefenderButtonList) {
        if (DefenderButton* b = h.Get()) kinds.push_back(b->myDefenderType);
    }
    return kinds;
}

// One crystal's fix: the clicks that give crystal i its kind and colour. False when nothing is to do.
bool PlanNext(CrystalManagerUI& ui) {
    auto& crystals = CrystalManager::crystals;
    const auto wanted = CrystalAutoplay::Wanted(OfferedKinds(), static_cast<int>(crystals.size()));
    for (size_t i = 0; i < crystals.size() && i < wanted.size(); ++i) {
        const auto [kind, colour] = wanted[i];
        const bool kindRight = crystals[i].assignedDefender == kind;
        const bool colourRight = CrystalManager::ColourIndex(crystals[i].color) == colour;
        if (kindRight && colourRight) continue;
        // A kind another crystal holds is refused: that crystal moves first (to its own aim).
        if (!kindRight && CrystalManager::HeldByOther(kind, static_cast<int>(i))) continue;
        ClickControl(ui.bigCrystals[i].Get(), "crystal");
        if (!kindRight) {
            DefenderButton* button = UIManager::ButtonOfKind(kind);
            if (button == nullptr || !button->myButton) return false;
            engine::Trace::Event("autoplay", {{"press", "crystal kind"}, {"kind", Egg::Name(kind)}});
            Click(button->myButton->ScreenCenter());
        }
        ClickControl(ui.colorControls[static_cast<size_t>(colour)].Get(), "crystal colour");
        return true;
    }
    return false;
}
}  // namespace

std::vector<std::pair<int, int>> CrystalAutoplay::Wanted(const std::vector<int>& offeredKinds, int crystals) {
    std::vector<std::pair<int, int>> out;
    for (auto [kind, colour] : kPreferred) {
        if (static_cast<int>(out.size()) >= crystals) break;
        if (std::find(offeredKinds.begin(), offeredKinds.end(), kind) != offeredKinds.end())
            out.emplace_back(kind, colour);
    }
    return out;
}

void CrystalAutoplay::Reset() {
    gSteps.clear();
    gWait = 0;
}

bool CrystalAutoplay::Busy() { return CrystalManagerUI::open; }

void CrystalAutoplay::Frame() {
    CrystalManagerUI* ui = CrystalManagerUI::instance.Get();
    // A lesson on the screen has it while the mascot talks and until the confirmation shows: the
    // player listens first, then sets the crystals.
    const engine::GameObject* play = ui != nullptr ? ui->playControl.Get() : nullptr;
    if (ui == nullptr || !CrystalManagerUI::open || !ui->PanelUp() || !DialogueSystem::isClosed || play == nullptr ||
        !play->ActiveInHierarchy()) {
        Reset();
        return;
    }
    if (++gWait < kFramesBetweenClicks) return;
    gWait = 0;
    if (!gSteps.empty()) {
        auto step = std::move(gSteps.front());
        gSteps.pop_front();
        step();
        return;
    }
    if (PlanNext(*ui)) return;
    ClickControl(ui->playControl.Get(), "crystal play");
}

}  // namespace kivalor
