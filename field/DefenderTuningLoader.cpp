/*
 * Turns the defenders' TOML text into a DefenderTuning plus a list of errors. LoadFile reads the
 * whole file and hands its text to Parse, which walks the kinds in Egg order, then the stone egg,
 * then the root's leftover names. Problems gather in one shared list instead of stopping at the
 * first, so a single run can report several. Only text that won't parse, or a file that can't be
 * opened, ends the work early.
 */
#include "field/DefenderTuningLoader.h"

#include <fstream>
#include <sstream>

#include "engine/DataTable.h"

namespace kivalor {

namespace {

constexpr const char* kStoneEggTable = "stone_egg";

// Reads the keys several kinds share; Parse adds a kind's own keys afterwards on the same
// DataTable. A field not read here keeps its KindTuning default, such as the Plant's moveSpeed of
// 2.
void ReadKind(engine::DataTable& keys, int kind, KindTuning& out) {
    keys.Integer("cost", out.cost, 0, 10000, true);
    keys.Number("cooldown", out.cooldown, 0.1, 600, true);
    if (kind == Egg::Emerald || kind == Egg::Tornado)
        keys.Integer("green_crystal_cost", out.greenCrystalCost, 0, 10000, true);
    // The Emerald is never placed: it has no health or walk of its own here.
    if (kind != Egg::Emerald) keys.Number("health", out.health, 1, 100000, true);
    if (kind != Egg::Emerald && kind != Egg::Plant) keys.Number("move_speed", out.moveSpeed, 0.1, 50, true);
}

}  // namespace

DefenderTuningLoader::Result DefenderTuningLoader::Parse(std::string_view text, const std::string& src) {
    Result r;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, src, r.errors);
    if (!parsed) return r;
    const toml::table& root = *parsed;
    auto fail = [&](const toml::source_region& at, const std::string& message) {
        r.errors.push_back(src + ":" + std::to_string(at.begin.line) + ": " + message);
    };
    DefenderTuning tuning;
    // Gives null both for an absent table and for a value that isn't one, with the error already
    // recorded, so callers just skip it. An absent table has no line of its own, so the root's
    // position is reported.
    auto table = [&](const char* name) -> const toml::table* {
        const toml::node* node = root.get(name);
        if (node == nullptr)
            fail(root.source(), std::string("[") + name + "] is missing");
        else if (!node->is_table())
            fail(node->source(), std::string("'") + name + "' must be a table ([" + name + "])");
        return node != nullptr ? node->as_table() : nullptr;
    };
    for (int kind = 0; kind < Egg::kKindCount; ++kind) {
        const toml::table* t = table(Egg::Name(kind));
        if (t == nullptr) continue;
        engine::DataTable keys(*t, src, r.errors);
        ReadKind(keys, kind, tuning.kinds[kind]);
        if (kind == Egg::Ruby) {
            keys.Number("attack_interval", tuning.rubyAttackInterval, 0.1, 60, true);
            keys.Number("projectile_speed", tuning.projectileSpeed, 0.1, 100, true);
        } else if (kind == Egg::Tornado) {
            keys.Number("stamina", tuning.tornadoStamina, 0.1, 600, false);
        } else if (kind == Egg::Plant) {
            keys.Number("growth_time", tuning.plantGrowthTime, 0.1, 600, true);
            keys.Integer("points_per_meat", tuning.plantPointsPerMeat, 0, 10000, true);
        }
        // Must follow every read for this kind, since it judges what is left over.
        keys.RejectUnknown((std::string("[") + Egg::Name(kind) + "]").c_str());
    }
    if (const toml::table* t = table(kStoneEggTable)) {
        engine::DataTable keys(*t, src, r.errors);
        keys.Number("health", tuning.stoneEggHealth, 1, 100000, true);
        keys.RejectUnknown("[stone_egg]");
    }
    // A stray top-level value such as "cost = 5" is refused here too, because its name is neither
    // a kind nor stone_egg.
    for (auto&& [key, node] : root) {
        if (Egg::FromName(std::string(key.str()).c_str()) >= 0 || key.str() == kStoneEggTable) continue;
        fail(key.source(), "unknown table '" + std::string(key.str()) +
                               "' (known: plant, ruby, emerald, crystal, tornado, topaz, stone_egg)");
    }
    // Values go into a local copy first, so one bad number in [topaz] also discards the good ones
    // read for [ruby].
    if (r.errors.empty()) r.tuning = tuning;
    return r;
}

DefenderTuningLoader::Result DefenderTuningLoader::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        Result r;
        r.errors.push_back(path + ": the defenders' numbers are missing (the file can't be read)");
        return r;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace kivalor
