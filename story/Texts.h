#pragma once
// The interface's words in English and Portuguese, looked up by key in data/text/en.toml and
// data/text/pt.toml, in the language the settings store's two rules pick (which differ when the
// stored language is a third one).
#include <string>
#include <string_view>
#include <vector>

namespace kivalor {

enum class TextLanguage { English, Portuguese };

class Texts {
public:
    // The language of texts that are English for English and Portuguese for every other stored
    // language: dialogue, the day titles, "Thank you!", the pause window, the closing screen.
    static TextLanguage EnglishElsePortuguese();
    // The language of texts that are Portuguese for Portuguese and English for every other stored
    // language: the start screen, the notebook, the crystal screen.
    static TextLanguage PortugueseElseEnglish();

    // The text of a key (the files are read at first use). A key nobody wrote is logged once and
    // shows as the key itself, so a missing word never stops the game.
    static const std::string& Get(std::string_view key, TextLanguage language);
    static bool Has(std::string_view key);

    // Reads both files of a folder, replacing what was loaded; returns every problem as
    // "file:line: message". A key in one language must be in the other too.
    static std::vector<std::string> Load(const std::string& folder);
    static std::vector<std::string> LoadText(std::string_view english, const std::string& englishName,
                                             std::string_view portuguese, const std::string& portugueseName);
    // The folder Get reads from on first use.
    static std::string DefaultFolder();
};

}  // namespace kivalor
