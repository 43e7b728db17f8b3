/*
 * Converts between the stored number and two process-wide lists: the crystals and their (kind,
 * colour) pairs. Loading decodes the number into pairs when needed, then fills the crystals from
 * them; saving rebuilds the pairs from the crystals and packs them again. The lookups read the
 * crystals alone, so they find nothing until a load has run.
 */
#include "progression/CrystalManager.h"

#include <array>
#include <string>

#include "battle/GameStatus.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "field/Egg.h"
#include "progression/GameSettings.h"

namespace kivalor {

// The order must match kRed, kBlue and kGreen, because a position here is the colour digit that
// gets stored.
const std::vector<engine::Color> CrystalManager::colors{colorRed, colorBlue, colorGreen};

int CrystalManager::CrystalCount(int day) {
    if (day >= 27) return 3;
    if (day >= 23) return 2;
    if (day >= 19) return 1;
    return 0;
}

// Without a level status the current scene's build index serves as the day; without either, day 0
// gives no crystals.
void CrystalManager::LoadCrystalConfig() {
    const GameStatus* status = GameStatus::instance.Get();
    const engine::Scene* scene = engine::Scene::Current();
    LoadCrystalConfig(status != nullptr ? status->thisLevel : (scene != nullptr ? scene->BuildIndex() : 0));
}

void CrystalManager::LoadCrystalConfig(int day) {
    const int count = CrystalCount(day);
    crystals.assign(static_cast<size_t>(count), Crystal{});
    int v = GameSettings::CrystalConfig();
    // The digits become indexes into taken and colors below, so an invalid number is replaced
    // before decoding.
    if (!GameSettings::IsValidCrystalConfig(v)) {
        // The settings store refuses such a value when it loads; one set in the process is refused here.
        engine::Log::Warning("crystalConfig " + std::to_string(v) + " names no kind or colour: read as " +
                             std::to_string(kDefaultConfig));
        v = GameSettings::kNoCrystalConfig;
    }
    if (v == GameSettings::kNoCrystalConfig) {
        GameSettings::SetCrystalConfig(kDefaultConfig);
        engine::Trace::Event("crystal_config", {{"code", kDefaultConfig}});
        v = kDefaultConfig;
    }
    // Pairs of the right length win over the stored number, which is read again only after Reset
    // or a change in the count.
    if (defenderCrystalPair.size() != crystals.size()) {
        defenderCrystalPair.clear();
        std::array<bool, Egg::kKindCount> taken{};
        int place = 100000;
        // Each step moves two digits right: 111200 reads (1, 1), then (1, 2), whose repeated kind
        // becomes 0, then (0, 0), whose kind becomes 2.
        for (int i = 0; i < count; ++i, place /= 100) {
            int kind = (v / place) % 10;
            const int colour = (v / (place / 10)) % 10;
            if (taken[static_cast<size_t>(kind)]) {
                kind = 0;
                while (taken[static_cast<size_t>(kind)]) ++kind;  // three crystals, six kinds: one is free
            }
            taken[static_cast<size_t>(kind)] = true;
            defenderCrystalPair.emplace_back(kind, colour);
        }
    }
    for (size_t n = 0; n < crystals.size(); ++n) {
        crystals[n].assignedDefender = defenderCrystalPair[n].first;
        crystals[n].color = colors[static_cast<size_t>(defenderCrystalPair[n].second)];
    }
}

// Each crystal's colour must equal an entry of colors, since kNone would subtract from the packed
// digits.
void CrystalManager::SaveCrystalConfig() {
    defenderCrystalPair.clear();
    for (const Crystal& c : crystals) defenderCrystalPair.emplace_back(c.assignedDefender, ColourIndex(c.color));
    const int code = Encode(defenderCrystalPair);
    GameSettings::SetCrystalConfig(code);
    engine::Trace::Event("crystal_config", {{"code", code}});
}

// Unused places stay zero: the single pair (1, 1) packs to 110000.
int CrystalManager::Encode(const std::vector<std::pair<int, int>>& pairs) {
    int sum = 0;
    int place = 100000;
    for (size_t i = 0; i < pairs.size() && i < kMaxCrystals; ++i, place /= 100)
        sum += pairs[i].first * place + pairs[i].second * (place / 10);
    return sum;
}

int CrystalManager::ColourIndex(engine::Color color) {
    for (size_t i = 0; i < colors.size(); ++i) {
        if (colors[i] == color) return static_cast<int>(i);
    }
    return kNone;
}

int CrystalManager::ColourOf(int kind) {
    for (const Crystal& c : crystals) {
        if (c.assignedDefender == kind) return ColourIndex(c.color);
    }
    return kNone;
}

// Passing kNone as except leaves no crystal out.
bool CrystalManager::HeldByOther(int kind, int except) {
    for (size_t i = 0; i < crystals.size(); ++i) {
        if (static_cast<int>(i) != except && crystals[i].assignedDefender == kind) return true;
    }
    return false;
}

// The stored number stays, so the next load for a day with crystals decodes it afresh.
void CrystalManager::Reset() {
    crystals.clear();
    defenderCrystalPair.clear();
}

}  // namespace kivalor
