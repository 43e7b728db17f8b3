#pragma once
// A caption of the menus written in the player's language: at its first frame (once the scene has
// loaded the stored settings) it puts the text of its key into the label on its object, in the
// language its rule picks. The start screen refreshes them when the language changes.
#include <string>
#include <utility>

#include "engine/Component.h"

namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class TranslatedLabel : public engine::Copyable<TranslatedLabel> {
public:
    enum class Rule {
        EnglishElsePortuguese,  // in-game texts: the pause window, the dialogue box
        PortugueseElseEnglish,  // the start screen
    };

    std::string key;
    Rule rule = Rule::EnglishElsePortuguese;

    TranslatedLabel() = default;
    TranslatedLabel(std::string keyIn, Rule ruleIn) : key(std::move(keyIn)), rule(ruleIn) {}

    void OnFirstFrame() override { Refresh(); }
    void Refresh() const;
    // Every translated label of the scene, inactive ones too.
    static void RefreshAll(const engine::Scene& scene);
};

}  // namespace kivalor
