// The menus' and the night's rigs: each reads clean and has every parameter, state and event the
// code uses by name (a renamed one would leave a window that never opens or a button that locks).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AnimatorLoader.h"
#include "engine/DataFiles.h"
#include "engine/RenderBindings.h"

namespace kivalor {
namespace {

// ASSERT ends the whole test at the first rig that can't be read, so the rigs after it go
// unchecked. The EXPECTs let one run report every name a rig lacks.
TEST(CampaignRigs, EveryNameTheCodeUsesIsInItsRig) {
    engine::RenderBindings::EnsureRegistered();
    struct Case {
        // Used twice: as the file's name under rigs/ and as the id the controller inside must
        // carry.
        const char* file;
        std::vector<std::string> parameters;
        std::vector<std::string> states;
        std::vector<std::string> events;
    };
    // An empty list checks nothing of its kind. start_glow has three of them, so it need only
    // parse and hold one controller with its own id.
    const Case cases[] = {
        {"dialogue_window", {"isOpen"}, {"Success"}, {"DisplayNextSentence"}},
        {"pause_window", {"trigger"}, {}, {}},
        {"pause_button", {"Pressed"}, {}, {"EndOfAnim"}},
        {"start_menu", {"Play", "Quit"}, {}, {"IntroSound1", "IntroSound2", "IntroSound3", "IntroSound4"}},
        {"start_panel", {"Pressed"}, {}, {}},
        {"start_title", {"intro"}, {}, {}},
        {"start_glow", {}, {}, {}},
        {"night_look", {"night"}, {"Night"}, {}},
    };
    for (const Case& c : cases) {
        const std::string path = engine::DataFiles::Path(std::string("rigs/") + c.file + ".toml");
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        engine::AnimatorLoader::Result result = engine::AnimatorLoader::Parse(text.str(), path);
        // The message is built only when the check fails, so errors.front() isn't touched for a
        // rig that reads well.
        ASSERT_TRUE(result.Ok()) << result.errors.front();
        ASSERT_EQ(result.controllers.size(), 1u);
        const engine::AnimatorController& rig = *result.controllers.front();
        EXPECT_EQ(rig.Id(), c.file);
        for (const std::string& p : c.parameters) EXPECT_TRUE(rig.HasParameter(p)) << c.file << ": " << p;
        for (const std::string& s : c.states) EXPECT_TRUE(rig.HasState(s)) << c.file << ": " << s;
        // Kept in a local so that begin and end below belong to the same list.
        std::vector<std::string> events = rig.EventNames();
        for (const std::string& e : c.events) {
            EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << c.file << ": " << e;
        }
    }
}

}  // namespace
}  // namespace kivalor
