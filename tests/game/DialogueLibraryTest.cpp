// The conversations in data/dialogue: the game's files, and what the loader refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/DialogueLibrary.h"

namespace kivalor {
namespace {

// Load fills one shared library and returns its complaints as a list, so an empty list means
// nothing was refused. Ids and Find then read what that call left behind.
TEST(DialogueLibrary, TheGameFilesLoadCleanWithBothLanguagesForEveryConversation) {
    EXPECT_EQ(DialogueLibrary::Load(DialogueLibrary::DefaultFolder()), std::vector<std::string>{});
    for (const std::string& id : DialogueLibrary::Ids()) {
        const DialogueObject* d = DialogueLibrary::Find(id);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->sentences.empty()) << id;
        EXPECT_FALSE(d->englishSentences.empty()) << id;
    }
    // The loop above checks just the ids that were loaded and would pass with none at all, so
    // these three are asked for by name.
    for (const char* id : {"success.day1", "success.day2", "success.day3"}) {
        EXPECT_NE(DialogueLibrary::Find(id), nullptr) << id;
    }
}

TEST(DialogueLibrary, BadConversationsAreLeftOutWithFileAndLine) {
    struct Case {
        const char* text;
        // The whole list in order, not just its first message. An empty list means the text is
        // accepted.
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"[a]\nsentences = [\"Olá\"]\nenglishSentences = [\"Hello\"]\n", {}},
        {"[a]\nsentences = [\"Olá\"]\n", {"d.toml:1: conversation 'a' has no 'englishSentences'"}},
        {"[a]\nsentences = \"Olá\"\nenglishSentences = []\n",
         {"d.toml:2: 'sentences' of conversation 'a' must be a list of sentences in double quotes"}},
        {"[a]\nsentences = [\"Olá\", 2]\nenglishSentences = []\n",
         {"d.toml:2: every sentence of 'sentences' in conversation 'a' must be a text in double quotes"}},
        {"[a]\nsentences = []\nenglishSentences = []\nvoice = \"high\"\n",
         {"d.toml:4: unknown key 'voice' in conversation 'a' (sentences and englishSentences are known)"}},
        {"a = 1\n", {"d.toml:1: 'a' must be a table of sentences and englishSentences"}},
    };
    for (const Case& c : cases) {
        // Without this, "test.a" from the accepted first case would still be found in the refused
        // ones.
        DialogueLibrary::Clear();
        EXPECT_EQ(DialogueLibrary::LoadText(c.text, "d.toml", "test"), c.errors) << c.text;
        // The id is the last argument of LoadText, a dot and the table's name: "test" and [a] give
        // "test.a". One error is enough to keep the conversation out.
        EXPECT_EQ(DialogueLibrary::Find("test.a") != nullptr, c.errors.empty()) << c.text;
    }
    DialogueLibrary::Clear();
    DialogueLibrary::LoadText("[a]\nsentences = [\"Olá\"]\nenglishSentences = [\"Hi\"]\n", "d.toml", "test");
    // For an unknown id Get hands back a conversation with empty lists, where Find gives null.
    // Another conversation is loaded, so the result can't come from an empty library.
    DialogueObject missing = DialogueLibrary::Get("test.nothing");
    EXPECT_TRUE(missing.sentences.empty());
    EXPECT_TRUE(missing.englishSentences.empty());
    DialogueLibrary::Clear();
}

}  // namespace
}  // namespace kivalor
