#pragma once
// Reads the numbers of the foot soldiers and the empty enemy (data/enemies/foot_soldiers.toml), of
// the archer (data/enemies/archer.toml), of the wizards (data/enemies/wizard.toml), of the rogue
// (data/enemies/rogue.toml), of the bard (data/enemies/bard.toml) and of the chemist
// (data/enemies/chemist.toml): one table per template id, every value required and range-checked,
// unknown keys and tables refused, each problem as "file:line: message". The templates of a good
// file are registered.
#include <string>
#include <string_view>
#include <vector>

namespace kivalor {

class EnemyData {
public:
    static constexpr const char* kFile = "enemies/foot_soldiers.toml";
    static constexpr const char* kArcherFile = "enemies/archer.toml";
    static constexpr const char* kWizardFile = "enemies/wizard.toml";
    static constexpr const char* kRogueFile = "enemies/rogue.toml";
    static constexpr const char* kBardFile = "enemies/bard.toml";
    static constexpr const char* kChemistFile = "enemies/chemist.toml";
    static constexpr const char* kBossFile = "enemies/boss.toml";

    static std::vector<std::string> Parse(std::string_view text, const std::string& src);
    static std::vector<std::string> ParseArcher(std::string_view text, const std::string& src);
    // The three wizards: [wizard_red], [wizard_blue], [wizard_green].
    static std::vector<std::string> ParseWizard(std::string_view text, const std::string& src);
    static std::vector<std::string> LoadFile(const std::string& path);
    static std::vector<std::string> LoadArcherFile(const std::string& path);
    static std::vector<std::string> LoadWizardFile(const std::string& path);
    static std::vector<std::string> ParseRogue(std::string_view text, const std::string& src);
    static std::vector<std::string> LoadRogueFile(const std::string& path);
    static std::vector<std::string> ParseBard(std::string_view text, const std::string& src);
    static std::vector<std::string> LoadBardFile(const std::string& path);
    static std::vector<std::string> ParseChemist(std::string_view text, const std::string& src);
    static std::vector<std::string> LoadChemistFile(const std::string& path);
    static std::vector<std::string> ParseBoss(std::string_view text, const std::string& src);
    static std::vector<std::string> LoadBossFile(const std::string& path);
};

}  // namespace kivalor
