#include "progression/CrystalAutoplay.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <string>

#include "battle/EnemySpawner.h"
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
// What a day's army is made of, as the crystal choice weighs it.
struct Army {
    int foot = 0;     // soldiers, heavies, knights and paladins: the files that walk into the dragons
    int ranged = 0;   // archers and chemists, whose aim a long-blowing Tornado spoils
    int wizards = 0;  // every colour: a shield to break and a teleport after each hit that gets through
    int bards = 0;    // a song at the right edge that makes everyone stronger until a hard hit ends it
};

Army Count(const std::vector<std::string>& army) {
    static const std::string kFoot[] = {"soldier", "heavy", "knight", "paladin"};
    Army a;
    for (const std::string& id : army) {
        if (std::find(std::begin(kFoot), std::end(kFoot), id) != std::end(kFoot)) ++a.foot;
        else if (id == "archer" || id == "chemist") ++a.ranged;
        else if (id.rfind("wizard_", 0) == 0) ++a.wizards;
        else if (id == "bard") ++a.bards;
    }
    return a;
}

// A pairing and what it is worth against an army. The Ruby's red (175 a shot) is the player's
// backbone and breaks a wizard's shield or a bard's song in the fewest hits; the meat plant's blue
// pays on any day; the Crystal dragon's green doubles the wall the files break on; the Tornado's
// blue doubles its stamina, so it blows the archers' and chemists' aim away twice as long; the
// Topaz's red reaches the lanes beside, where a wizard comes back after a hit.
struct Choice {
    int kind;
    int colour;
    float (*worth)(const Army&);
};

constexpr Choice kChoices[] = {
    {Egg::Ruby, CrystalManager::kRed, [](const Army& a) { return 24.0f + 4.0f * a.wizards + 2.0f * a.bards; }},
    {Egg::Plant, CrystalManager::kBlue, [](const Army&) { return 22.0f; }},
    {Egg::Crystal, CrystalManager::kGreen, [](const Army& a) { return 0.35f * a.foot; }},
    {Egg::Tornado, CrystalManager::kBlue, [](const Army& a) { return 1.5f * a.ranged; }},
    {Egg::Topaz, CrystalManager::kRed, [](const Army& a) { return 4.0f * a.wizards; }},
    {Egg::Emerald, CrystalManager::kBlue, [](const Army&) { return 2.0f; }},
};

// The enemies the day will bring, every wave's, as the day's file lists them.
std::vector<std::string> ArmyOfTheDay() {
    std::vector<std::string> army;
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
        for (const EnemyWaveInfo& wave : spawner->waves)
            for (const EnemySpawnInfo& enemy : wave.enemies) army.push_back(enemy.prefab);
    }
    return army;
}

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
    const auto wanted =
        CrystalAutoplay::Wanted(ArmyOfTheDay(), OfferedKinds(), static_cast<int>(crystals.size()));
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

std::vector<std::pair<int, int>> CrystalAutoplay::Wanted(const std::vector<std::string>& army,
                                                          const std::vector<int>& offeredKinds, int crystals) {
    const Army counted = Count(army);
    // The offered pairings, worth most first (the table's order on a tie).
    std::vector<std::pair<float, const Choice*>> ranked;
    for (const Choice& c : kChoices) {
        if (std::find(offeredKinds.begin(), offeredKinds.end(), c.kind) != offeredKinds.end())
            ranked.emplace_back(c.worth(counted), &c);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<int, int>> out;
    for (const auto& [worth, c] : ranked) {
        if (static_cast<int>(out.size()) >= crystals) break;
        out.emplace_back(c->kind, c->colour);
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
