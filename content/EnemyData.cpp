/*
 * Turns the text of TOML files into registered enemy templates, and gives back a list of error
 * messages instead of throwing or logging. A Load function reads the whole file and hands its text
 * to the matching Parse function, which checks the top-level names, reads each table's keys within
 * fixed ranges, and passes the numbers to a Register call. An empty list means that nothing was
 * reported. The parsers differ in what an error holds back: foot soldiers and the empty enemy
 * register table by table, the wizards register all together or not at all, and the single-table
 * kinds register only if no stray entry was found and their keys were read without failure.
 */
#include "content/EnemyData.h"

#include <toml++/toml.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/DataTable.h"
#include "combat/Enemy_Knight.h"
#include "content/ArcherTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/WizardTemplates.h"
#include "content/RogueTemplates.h"
#include "content/BardTemplates.h"
#include "content/ChemistTemplates.h"
#include "content/BossTemplates.h"

namespace kivalor {

namespace {
using Rank = Enemy_Knight::KnightType;

// Ties a table name to the rank it registers. The same list drives both the name check and the
// registering pass in Parse, so a new rank needs only a row here, plus its name in the
// hand-written list inside the error message.
struct RankEntry {
    const char* id;
    Rank rank;
};
constexpr RankEntry kRanks[] = {
    {"soldier", Rank::Soldier},
    {"heavy", Rank::Heavy},
    {"knight", Rank::Knight},
    {"paladin", Rank::Paladin},
};
constexpr const char* kEmpty = "empty";

// The line where a node begins in the source, as text, so that a message reads like "file:12:
// ...".
std::string Line(const toml::source_region& at) { return std::to_string(at.begin.line); }

// Fills n key by key and reports through the result whether the table may be registered. The
// unknown-key check comes last because it is given only a label: the reads before it are what tell
// keys which names belong.
bool ReadRank(engine::DataTable& keys, FootSoldierNumbers& n) {
    keys.Number("health", n.health, 1, 100000, true);
    keys.Number("speed", n.speed, 0.01, 5, true);
    keys.Number("attack_interval", n.attackInterval, 0.1, 60, true);
    keys.Number("attack_damage", n.attackDamage, 0, 100000, true);
    keys.RejectUnknown("a foot soldier");
    return !keys.Failed();
}

using Parser = std::vector<std::string> (*)(std::string_view, const std::string&);

// The path serves twice, to open the file and as the source name at the head of each message. A
// file that can't be opened yields one message and parse isn't called, so nothing is registered.
// The text handed to parse is a temporary that lives only until the call returns, so a parser must
// not keep views into it.
std::vector<std::string> Load(const std::string& path, Parser parse) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {path + ": can't be read (is the file there?)"};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}
}  // namespace

std::vector<std::string> EnemyData::Parse(std::string_view text, const std::string& src) {
    std::vector<std::string> errors;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, src, errors);
    if (!parsed) return errors;
    const toml::table& root = *parsed;
    for (auto&& [key, node] : root) {
        std::string_view id = key.str();
        // Walks what the file holds, to catch stray names and entries of the wrong type; the
        // passes below walk what it should hold, to catch absences.
        bool known = id == kEmpty;
        for (const RankEntry& r : kRanks) known = known || id == r.id;
        if (!known) {
            errors.push_back(src + ":" + Line(node.source()) + ": '" + std::string(id) +
                             "' is not an enemy of this file (soldier, heavy, knight, paladin, empty)");
        } else if (!node.is_table()) {
            errors.push_back(src + ":" + Line(node.source()) + ": '" + std::string(id) + "' must be a table ([" +
                             std::string(id) + "])");
        }
    }
    for (const RankEntry& r : kRanks) {
        const toml::table* table = root[r.id].as_table();
        if (table == nullptr) {
            if (!root.contains(r.id)) errors.push_back(src + ":1: the table [" + std::string(r.id) + "] is missing");
            continue;
        }
        engine::DataTable keys(*table, src, errors);
        FootSoldierNumbers numbers;
        // Registers at once, without looking at errors gathered for other tables. If [soldier] is
        // good and [heavy] is missing, soldier is already registered when the error for heavy is
        // added, so a non-empty result doesn't mean that nothing changed.
        if (ReadRank(keys, numbers)) EnemyTemplates::RegisterFootSoldier(r.id, r.rank, numbers);
    }
    if (const toml::table* table = root[kEmpty].as_table()) {
        engine::DataTable keys(*table, src, errors);
        // The starting 0 lies outside the lanes 1 to 5 and is only there to be overwritten;
        // RegisterEmpty is reached only if the read didn't fail.
        int lane = 0;
        keys.Integer("lane", lane, 1, 5, true);
        keys.RejectUnknown("the empty enemy");
        if (!keys.Failed()) EnemyTemplates::RegisterEmpty(lane);
    } else if (!root.contains(kEmpty)) {
        errors.push_back(src + ":1: the table [empty] is missing");
    }
    return errors;
}

namespace {
// A file of one kind's single table ([id]): `read` takes its keys and registers the kind when the
// whole file is sound.
std::vector<std::string> ParseSingle(std::string_view text, const std::string& src, const char* id,
                                     const std::function<void(engine::DataTable&, bool sound)>& read) {
    std::vector<std::string> errors;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, src, errors);
    if (!parsed) return errors;
    const toml::table& root = *parsed;
    for (auto&& [key, node] : root) {
        if (key.str() != id || !node.is_table())
            errors.push_back(src + ":" + Line(node.source()) + ": '" + std::string(key.str()) +
                             "' is not a table of this file (only [" + id + "])");
    }
    const toml::table* table = root[id].as_table();
    if (table == nullptr) {
        if (!root.contains(id)) errors.push_back(src + ":1: the table [" + std::string(id) + "] is missing");
        return errors;
    }
    engine::DataTable keys(*table, src, errors);
    // Taken before the keys are read, so it speaks for the top level alone. The callback must
    // combine it with keys.Failed() to cover the whole file; the keys are read even when it is
    // false, so that one run can report both sorts of mistake.
    const bool soundSoFar = errors.empty();
    read(keys, soundSoFar);
    return errors;
}
}  // namespace

// The lower bounds differ on purpose of use: speed and interval must be above zero, while either
// damage may be 0.
std::vector<std::string> EnemyData::ParseArcher(std::string_view text, const std::string& src) {
    return ParseSingle(text, src, ArcherTemplates::kId, [](engine::DataTable& keys, bool sound) {
        ArcherNumbers n;
        keys.Number("health", n.health, 1, 100000, true);
        keys.Number("speed", n.speed, 0.01, 5, true);
        keys.Number("attack_interval", n.attackInterval, 0.1, 60, true);
        keys.Number("attack_damage", n.attackDamage, 0, 100000, true);
        keys.Number("arrow_damage", n.arrowDamage, 0, 100000, true);
        keys.RejectUnknown("the archer");
        if (!keys.Failed() && sound) ArcherTemplates::Register(n);
    });
}

std::vector<std::string> EnemyData::ParseRogue(std::string_view text, const std::string& src) {
    return ParseSingle(text, src, RogueTemplates::kId, [](engine::DataTable& keys, bool sound) {
        RogueNumbers n;
        keys.Number("health", n.health, 1, 100000, true);
        keys.Number("speed", n.speed, 0.01, 5, true);
        keys.Number("attack_interval", n.attackInterval, 0.1, 60, true);
        keys.Number("attack_damage", n.attackDamage, 0, 100000, true);
        keys.RejectUnknown("the rogue");
        if (!keys.Failed() && sound) RogueTemplates::Register(n);
    });
}

std::vector<std::string> EnemyData::ParseBard(std::string_view text, const std::string& src) {
    return ParseSingle(text, src, BardTemplates::kId, [](engine::DataTable& keys, bool sound) {
        BardNumbers n;
        keys.Number("health", n.health, 1, 100000, true);
        keys.Number("speed", n.speed, 0.01, 5, true);
        keys.RejectUnknown("the bard");
        if (!keys.Failed() && sound) BardTemplates::Register(n);
    });
}

// Besides its attack the chemist has separate explosion and fire damages, each of which may be 0;
// render_line is a flag and so has no range.
std::vector<std::string> EnemyData::ParseChemist(std::string_view text, const std::string& src) {
    return ParseSingle(text, src, ChemistTemplates::kId, [](engine::DataTable& keys, bool sound) {
        ChemistNumbers n;
        keys.Number("health", n.health, 1, 100000, true);
        keys.Number("speed", n.speed, 0.01, 5, true);
        keys.Number("attack_interval", n.attackInterval, 0.1, 60, true);
        keys.Number("attack_damage", n.attackDamage, 0, 100000, true);
        keys.Number("explosion_damage", n.explosionDamage, 0, 100000, true);
        keys.Number("fire_damage", n.fireDamage, 0, 100000, true);
        keys.Flag("render_line", n.renderLine);
        keys.RejectUnknown("the chemist");
        if (!keys.Failed() && sound) ChemistTemplates::Register(n);
    });
}

// Health may go up to 1000000, ten times the limit of the other kinds here, and no speed is read.
std::vector<std::string> EnemyData::ParseBoss(std::string_view text, const std::string& src) {
    return ParseSingle(text, src, BossTemplates::kId, [](engine::DataTable& keys, bool sound) {
        BossNumbers n;
        keys.Number("health", n.health, 1, 1000000, true);
        keys.Number("cool_down", n.coolDown, 0.1, 60, true);
        keys.RejectUnknown("the steam machine");
        if (!keys.Failed() && sound) BossTemplates::Register(n);
    });
}

std::vector<std::string> EnemyData::ParseWizard(std::string_view text, const std::string& src) {
    using Type = Enemy_Wizard::WizardType;
    // Each type's number is used as an index into WizardTemplates::kIds, so the order of the ids
    // there must match the enum's values.
    constexpr Type kTypes[] = {Type::Red, Type::Blue, Type::Green};
    std::vector<std::string> errors;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, src, errors);
    if (!parsed) return errors;
    const toml::table& root = *parsed;
    for (auto&& [key, node] : root) {
        bool known = false;
        for (const char* id : WizardTemplates::kIds) known = known || key.str() == id;
        if (!known || !node.is_table())
            errors.push_back(src + ":" + Line(node.source()) + ": '" + std::string(key.str()) +
                             "' is not a table of this file (wizard_red, wizard_blue, wizard_green)");
    }
    // Holds the tables that read well until all three have been seen, since registering inside the
    // loop would leave some colours changed when a later one fails.
    std::vector<std::pair<Type, WizardNumbers>> good;
    for (Type type : kTypes) {
        const char* id = WizardTemplates::kIds[static_cast<int>(type)];
        const toml::table* table = root[id].as_table();
        if (table == nullptr) {
            if (!root.contains(id)) errors.push_back(src + ":1: the table [" + std::string(id) + "] is missing");
            continue;
        }
        engine::DataTable keys(*table, src, errors);
        WizardNumbers n;
        keys.Number("health", n.health, 1, 100000, true);
        keys.Number("speed", n.speed, 0.01, 5, true);
        keys.Number("shield", n.shield, 1, 100000, true);
        keys.Number("spell_cooldown", n.spellCooldown, 0.5, 120, true);
        // Each colour's spell has its own numbers: the fire's damage and fall, the spike's run, the
        // strike's damage.
        if (type != Type::Blue) keys.Number("spell_damage", n.spellDamage, 0, 100000, true);
        // With the condition above, red reads both spell keys, blue only spell_speed and green
        // only spell_damage.
        if (type != Type::Green) keys.Number("spell_speed", n.spellSpeed, 0.1, 100, true);
        keys.RejectUnknown(id);
        if (!keys.Failed()) good.emplace_back(type, n);
    }
    // One error anywhere holds back every colour: if [wizard_green] is missing, red and blue stay
    // unregistered even though both are in good.
    if (errors.empty()) {
        for (const auto& [type, n] : good) WizardTemplates::Register(type, n);
    }
    return errors;
}

std::vector<std::string> EnemyData::LoadFile(const std::string& path) { return Load(path, &EnemyData::Parse); }

std::vector<std::string> EnemyData::LoadArcherFile(const std::string& path) {
    return Load(path, &EnemyData::ParseArcher);
}

std::vector<std::string> EnemyData::LoadWizardFile(const std::string& path) {
    return Load(path, &EnemyData::ParseWizard);
}
std::vector<std::string> EnemyData::LoadRogueFile(const std::string& path) { return Load(path, &EnemyData::ParseRogue); }

std::vector<std::string> EnemyData::LoadBardFile(const std::string& path) { return Load(path, &EnemyData::ParseBard); }
std::vector<std::string> EnemyData::LoadChemistFile(const std::string& path) {
    return Load(path, &EnemyData::ParseChemist);
}

std::vector<std::string> EnemyData::LoadBossFile(const std::string& path) { return Load(path, &EnemyData::ParseBoss); }

}  // namespace kivalor
