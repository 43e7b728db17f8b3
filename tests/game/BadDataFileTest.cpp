// Tiny broken data files, of the kinds that stop the TOML parser itself: every reader of the
// game's data reports them as "file:line: message" and reads nothing, and the game goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/DayDataLoader.h"
#include "content/EnemyData.h"
#include "engine/AnimatorLoader.h"
#include "engine/Log.h"
#include "engine/SynthPresetReader.h"
#include "field/DefenderTuningLoader.h"
#include "menus/LinkSettings.h"
#include "story/DialogueLibrary.h"
#include "story/Texts.h"

namespace kivalor {
namespace {

using namespace std::string_literals;

TEST(BadDataFile, EveryReaderRefusesWhatWouldStopTheParser) {
    engine::Log::SetQuiet(true);
    using Reader = std::function<std::vector<std::string>(const std::string& text)>;
    struct Named {
        const char* what;
        Reader read;
    };
    const Named readers[] = {
        {"a day", [](const std::string& t) { return DayDataLoader::Parse(t, "f.toml", 4, nullptr).errors; }},
        {"the dragons' numbers", [](const std::string& t) { return DefenderTuningLoader::Parse(t, "f.toml").errors; }},
        {"the enemies' numbers", [](const std::string& t) { return EnemyData::Parse(t, "f.toml"); }},
        {"the links",
         [](const std::string& t) {
             std::vector<std::string> errors;
             LinkSettings::FromText(t, "f.toml", errors);
             return errors;
         }},
        {"a dialogue file", [](const std::string& t) { return DialogueLibrary::LoadText(t, "f.toml", "bad"); }},
        {"the texts", [](const std::string& t) { return Texts::LoadText(t, "f.toml", "a = \"b\"\n", "pt.toml"); }},
        {"a rig", [](const std::string& t) { return engine::AnimatorLoader::Parse(t, "f.toml").errors; }},
        {"a sound preset",
         [](const std::string& t) { return engine::SynthPresetReader::ReadText(t, "f.toml").errors; }},
    };
    const std::string texts[] = {"[\0"s, "\xd2\x90", "s=[\"\",}", "a = 1\n[@]\n"};
    for (const Named& reader : readers) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(reader.what) + " reading '" + text + "'");
            const std::string where = text == "a = 1\n[@]\n" ? "f.toml:2: " : "f.toml:1: ";
            std::vector<std::string> errors = reader.read(text);
            bool named = false;
            for (const std::string& e : errors) named = named || e.rfind(where, 0) == 0;
            EXPECT_TRUE(named) << "no error begins with '" << where << "'";
        }
    }
    // The texts were replaced by what the broken file held (nothing): the game's own come back, for
    // the tests that share this process.
    EXPECT_EQ(Texts::Load(Texts::DefaultFolder()), std::vector<std::string>{});
    EXPECT_EQ(DialogueLibrary::Load(DialogueLibrary::DefaultFolder()), std::vector<std::string>{});
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace kivalor
