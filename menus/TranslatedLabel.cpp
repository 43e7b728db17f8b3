/*
 * Writes a label's text from its key and rule, for one label or for a whole scene.
 */
#include "menus/TranslatedLabel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "story/Texts.h"

namespace kivalor {

void TranslatedLabel::Refresh() const {
    engine::Label* label = GetComponent<engine::Label>();
    if (label == nullptr) return;
    // Asked at each refresh and not stored, so a changed language takes effect.
    const TextLanguage language =
        rule == Rule::EnglishElsePortuguese ? Texts::EnglishElsePortuguese() : Texts::PortugueseElseEnglish();
    label->text = Texts::Get(key, language);
}

void TranslatedLabel::RefreshAll(const engine::Scene& scene) {
    for (TranslatedLabel* t : scene.FindObjectsOfType<TranslatedLabel>(true)) t->Refresh();
}

}  // namespace kivalor
