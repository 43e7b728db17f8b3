// The interface's words: the two ways of choosing a language, the data files and their checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Platform.h"
#include "progression/GameSettings.h"
#include "story/Texts.h"

namespace kivalor {
namespace {

// Checks how a stored language code picks one of the two text languages, and how the pair of text
// files is loaded, compared and looked up. The codes are engine languages cast to int, the form in
// which GameSettings stores them. Both the setting and the loaded texts are shared by the whole
// process, so a test that changes either one puts it back at its end.
constexpr int kEnglish = static_cast<int>(engine::Language::English);
constexpr int kPortuguese = static_cast<int>(engine::Language::Portuguese);
constexpr int kFrench = static_cast<int>(engine::Language::French);
constexpr int kUnknown = static_cast<int>(engine::Language::Unknown);

TEST(Texts, TheSettingsStoresTwoLanguageRulesDifferOnlyForAThirdLanguage) {
    struct Case {
        int code;
        // Each field holds the result of the rule it is named after: the first language if the
        // code matches it, otherwise the second.
        TextLanguage englishElsePortuguese;
        TextLanguage portugueseElseEnglish;
    };
    // French is neither language, so each rule falls to its own second choice: Portuguese for the
    // first, English for the other. Unknown behaves the same way.
    const Case cases[] = {
        {kEnglish, TextLanguage::English, TextLanguage::English},
        {kPortuguese, TextLanguage::Portuguese, TextLanguage::Portuguese},
        {kFrench, TextLanguage::Portuguese, TextLanguage::English},
        {kUnknown, TextLanguage::Portuguese, TextLanguage::English},
    };
    for (const Case& c : cases) {
        GameSettings::SetGameLanguage(c.code);
        EXPECT_EQ(Texts::EnglishElsePortuguese(), c.englishElsePortuguese) << "code " << c.code;
        EXPECT_EQ(Texts::PortugueseElseEnglish(), c.portugueseElseEnglish) << "code " << c.code;
        // The dialogue's word and the start screen's word for the same third language differ.
        EXPECT_EQ(Texts::Get("dialogue.continue", Texts::EnglishElsePortuguese()),
                  c.englishElsePortuguese == TextLanguage::English ? "Continue" : "Continuar");
        EXPECT_EQ(Texts::Get("menu.options", Texts::PortugueseElseEnglish()),
                  c.portugueseElseEnglish == TextLanguage::English ? "Options" : "Opções");
    }
    GameSettings::ResetToInitialValues();
}

TEST(Texts, TheGameFilesLoadCleanAndHoldTheStartScreensOwnWords) {
    // Load returns its complaints, so an empty list means that both files were read and each key
    // has a text in both.
    EXPECT_EQ(Texts::Load(Texts::DefaultFolder()), std::vector<std::string>{});
    EXPECT_EQ(Texts::Get("menu.enemyLife", TextLanguage::Portuguese), "Mostrar vida\ndos inimigos");
    EXPECT_EQ(Texts::Get("menu.enemyLife", TextLanguage::English), "Show enemy\nlifebars");
    EXPECT_EQ(Texts::Get("menu.music", TextLanguage::Portuguese), "Volume da música");
    EXPECT_EQ(Texts::Get("pause.restartQuestion", TextLanguage::English),
              "Are you sure you want\nto restart this day?");
    EXPECT_EQ(Texts::Get("ending.closing", TextLanguage::English), "Thank you for playing!");
}

TEST(Texts, BadFilesAreReportedWithFileAndLine) {
    struct Case {
        const char* english;
        const char* portuguese;
        std::vector<std::string> errors;
    };
    // In the third row the number is refused and then counts as absent, so the Portuguese text
    // loses its partner and one mistake gives two messages. The last row's empty list isn't
    // compared, as the loop handles that row apart.
    const Case cases[] = {
        {"[menu]\nmusic = \"Music\"\n", "[menu]\nmusic = \"Música\"\n", {}},
        {"[menu]\nmusic = \"Music\"\nsfx = \"Sounds\"\n",
         "[menu]\nmusic = \"Música\"\n",
         {"en.toml:3: 'menu.sfx' has no text in pt.toml"}},
        {"[menu]\nmusic = 3\n",
         "[menu]\nmusic = \"Música\"\n",
         {"en.toml:2: 'menu.music' must be a text in double quotes", "pt.toml:2: 'menu.music' has no text in en.toml"}},
        {"[menu]\nmusic = \"Music\"\n", "[menu\nmusic = \"Música\"\n", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = Texts::LoadText(c.english, "en.toml", c.portuguese, "pt.toml");
        // Picks out the row whose section header has no closing bracket.
        if (std::string(c.portuguese).find("[menu\n") != std::string::npos) {
            // A file toml cannot read: its parser's message, with the line.
            ASSERT_FALSE(errors.empty());
            // rfind with position 0 matches only at the start. Just the file and line are checked,
            // since the rest is the parser's own wording.
            EXPECT_EQ(errors[0].rfind("pt.toml:1: ", 0), 0u) << errors[0];
            continue;
        }
        EXPECT_EQ(errors, c.errors) << c.english;
    }
    // A word nobody wrote shows as its key.
    Texts::LoadText("a = \"A\"\n", "en.toml", "a = \"Á\"\n", "pt.toml");
    // The texts loaded just before hold only "a". Get gives back the key itself for a missing one,
    // so Has is the way to tell the two apart.
    EXPECT_EQ(Texts::Get("menu.nothing", TextLanguage::English), "menu.nothing");
    EXPECT_FALSE(Texts::Has("menu.nothing"));
    EXPECT_TRUE(Texts::Has("a"));
    // LoadText replaced the shared texts with the samples; this brings the game's own back for
    // whatever runs next.
    Texts::Load(Texts::DefaultFolder());
}

}  // namespace
}  // namespace kivalor
