// Platform queries: which links may be opened and how, the player's language, and the overrides
// tests and headless runs use.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/ScopedEnvironment.h"
#include "engine/Log.h"
#include "engine/Platform.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every link the platform would open is captured here instead; warnings are collected.
class PlatformTest : public ::testing::Test {
protected:
    // The app id and the log's quiet flag are process-wide, so the fixture records or resets what
    // it changes here and puts it back in TearDown. Otherwise one test's settings would leak into
    // the next.
    void SetUp() override {
        Platform::ResetOverrides();
        PlatformOverrides overrides;
        // This opener reports success for whatever it is given, so a false from OpenUrl under it
        // means the link was refused, not that opening it failed.
        overrides.urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        Platform::SetOverrides(overrides);
        wasQuiet = Log::Quiet();
        Log::SetQuiet(true);
        // The listener holds this, so it has to be removed before the fixture goes away. The
        // message arrives as a view and is copied into a string, because the tests read it after
        // the logging call has returned.
        listener = Log::AddListener([this](LogKind kind, std::string_view message, std::string_view) {
            if (kind == LogKind::Warning) warnings.emplace_back(message);
        });
    }
    // The app id gets its own line because one test changes it through SetAppId rather than
    // through the overrides.
    void TearDown() override {
        Log::RemoveListener(listener);
        Log::SetQuiet(wasQuiet);
        Platform::ResetOverrides();
        Platform::SetAppId(Platform::kDefaultAppId);
    }

    std::vector<std::string> opened;
    std::vector<std::string> warnings;
    bool wasQuiet = false;
    int listener = 0;
};

// Each link goes through OpenUrl once, and three things must agree: the return value, what reached
// the opener and how many warnings were logged. A link that was refused but still opened, or
// opened with a warning, fails.
TEST_F(PlatformTest, OpenUrlOpensOnlyHttpsLinksAndThisGamesStorePage) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://kivalor.example/", true},
        {"https://kivalor.example", true},
        {"https://store.example.com/app?id=7&ref=menu#top", true},
        {"https://a.example:8443/x/~me/page.html", true},
        {"https://x.example/%E2%9C%93", true},
        {"market://details?id=com.kivalor.game", true},
        // other schemes
        {"http://kivalor.example/", false},
        {"HTTPS://kivalor.example/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://details#Intent;end", false},
        {"//kivalor.example/", false},
        {"", false},
        // characters a shell, a script or a browser could read differently
        {"https://x.example/a b", false},
        {" https://x.example/", false},
        {"https://x.example/;reboot", false},
        {"https://x.example/$(reboot)", false},
        {"https://x.example/`id`", false},
        {"https://x.example/a|b", false},
        {"https://x.example/a'b", false},
        {"https://x.example/a\"b", false},
        {"https://x.example/a\\b", false},
        {"https://x.example/<script>", false},
        {"https://x.example/\n", false},
        {"https://x.example/\x1b[2J", false},
        {std::string("https://x.example/\0.evil", 24), false},
        {"https://x.example/\xc3\xa9", false},
        {"https://x.example/%zz", false},
        {"https://x.example/%4", false},
        {"https://x.example/" + std::string(Platform::kMaxUrlLength, 'a'), false},
        // hosts
        {"https://kivalor.example@evil.example/", false},
        {"https:///path", false},
        {"https://", false},
        {"https://-x.example/", false},
        {"https://x..example/", false},
        {"https://x.example:0/", false},
        {"https://x.example:99999/", false},
        {"https://x.example:80a/", false},
        {"https://x.example:/", false},
        // store pages of anything but this game
        {"market://details?id=com.other.game", false},
        {"market://details?id=com.kivalor.game.evil", false},
        {"market://details?id=com.kivalor.game&referrer=x", false},
        {"market://search?q=kivalor", false},
    };
    for (const Case& c : cases) {
        // All cases share one fixture, so the captures are emptied before each call. Otherwise the
        // counts below would add up over the table.
        opened.clear();
        warnings.clear();
        EXPECT_EQ(Platform::OpenUrl(c.url), c.opens) << c.url;
        // Comparing the whole vector checks that the opener ran once and got the link unchanged,
        // or did not run at all.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        // A refusal logs exactly one warning and an opened link logs none.
        EXPECT_EQ(warnings.size(), c.opens ? 0u : 1u) << c.url;
        for (const std::string& w : warnings) {
            for (char ch : w) {
                // Plain char may be signed, which would make a byte such as 0xc3 negative, so the
                // range check is done on the unsigned value. Only printable ASCII passes, 0x20 to
                // 0x7e, so the escape byte in the "[2J" link must not appear as itself in the
                // warning.
                auto u = static_cast<unsigned char>(ch);
                EXPECT_TRUE(u >= 0x20 && u < 0x7f) << "a refused link's bytes reach the log raw: " << c.url;
            }
        }
    }
}

// The store link that OpenUrl accepts is tied to the current app id, so changing the id must allow
// the new page and also refuse the old one.
TEST_F(PlatformTest, TheStorePageFollowsTheAppIdAndBadIdsAreRefused) {
    EXPECT_EQ(Platform::AppId(), "com.kivalor.game");
    ASSERT_TRUE(Platform::SetAppId("org.example.dragons_2"));
    EXPECT_TRUE(Platform::OpenUrl("market://details?id=org.example.dragons_2"));
    EXPECT_FALSE(Platform::OpenUrl("market://details?id=com.kivalor.game"));

    // A good id here has at least two parts joined by dots, each starting with a letter. The rows
    // break that one way at a time: no dot, an empty part at the start, middle or end, a part that
    // starts with a digit or an underscore, and characters that would alter the link built from
    // the id, such as '&' and '/'. An underscore inside a part is fine, as in dragons_2.
    for (const char* bad : {"", "kivalor", "com..kivalor", "com.1kivalor", "com.kiv alor", "com.kivalor&x=1",
                            ".com.kivalor", "com.kivalor.", "com.kivalor/x", "com._kivalor"}) {
        EXPECT_FALSE(Platform::SetAppId(bad)) << bad;
        // A refused id must leave the last good one in force, not clear it or fall back to the
        // default.
        EXPECT_EQ(Platform::AppId(), "org.example.dragons_2") << bad;
    }
}

// The first half checks that the overrides win over the real machine, the second that a reset
// drops all of them along with the recorded quit.
TEST_F(PlatformTest, OverridesAnswerForTheMachineUntilReset) {
    PlatformOverrides overrides;
    overrides.language = Language::Portuguese;
    overrides.handheld = true;
    overrides.mobile = true;
    overrides.devEnvironment = true;
    Platform::SetOverrides(overrides);
    // Under overrides, Quit comes back to the caller and leaves a request to be read with
    // QuitRequested, which is why the test can go on after it.
    Platform::Quit();
    EXPECT_EQ(Platform::SystemLanguage(), Language::Portuguese);
    EXPECT_TRUE(Platform::IsHandheld());
    EXPECT_TRUE(Platform::IsMobile());
    EXPECT_TRUE(Platform::IsDevEnvironment());
    EXPECT_TRUE(Platform::QuitRequested());

    // The reset clears the quit request as well as the overrides, so a test that quits does not
    // leave the next one with a quit pending.
    Platform::ResetOverrides();
    EXPECT_FALSE(Platform::IsDevEnvironment());
    EXPECT_FALSE(Platform::QuitRequested());
#ifndef __EMSCRIPTEN__
    // These two are checked only outside the web build, since a browser may well be running on a
    // phone.
    EXPECT_FALSE(Platform::IsHandheld()) << "the desktop game is not held in the hand";
    EXPECT_FALSE(Platform::IsMobile());
#endif
}

// LanguageFromLocale takes both POSIX locale names and web language tags, so '_', '-', '.' and '@'
// all have to end the language part, and case must not matter.
TEST(PlatformLanguageTest, LocaleNamesAndLanguageTagsMapToLanguages) {
    struct Case {
        const char* locale;
        Language language;
    };
    // The language part is compared whole, not by prefix: "ptx_BR" and "p" are unknown although
    // both look like "pt". Chinese is the one language here where the rest of the name counts: CN
    // or Hans gives simplified, TW or Hant traditional, and "zh" alone stays plain Chinese. "iw"
    // is the old code for Hebrew and still has to work.
    const Case cases[] = {
        {"en", Language::English},
        {"en_US.UTF-8", Language::English},
        {"en-GB", Language::English},
        {"EN_us", Language::English},
        {"pt", Language::Portuguese},
        {"pt_BR.UTF-8", Language::Portuguese},
        {"pt_PT@euro", Language::Portuguese},
        {"pt-BR", Language::Portuguese},
        {"de_DE.UTF-8", Language::German},
        {"es-419", Language::Spanish},
        {"nb_NO.UTF-8", Language::Norwegian},
        {"iw_IL", Language::Hebrew},
        {"sr_RS@latin", Language::SerboCroatian},
        {"zh", Language::Chinese},
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh-Hans", Language::ChineseSimplified},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh-Hant-HK", Language::ChineseTraditional},
        {"C", Language::Unknown},
        {"C.UTF-8", Language::Unknown},
        {"POSIX", Language::Unknown},
        {"", Language::Unknown},
        {"tlh", Language::Unknown},
        {"p", Language::Unknown},
        {"ptx_BR", Language::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
    // The numbers are pinned as well as the names, so inserting or reordering enum values fails
    // here.
    EXPECT_EQ(static_cast<int>(Language::English), 10);
    EXPECT_EQ(static_cast<int>(Language::Portuguese), 28);
}

#ifndef __EMSCRIPTEN__
// The first non-empty one of LC_ALL, LC_MESSAGES and LANG gives the locale. LANGUAGE is a list
// split by colons that goes ahead of that locale, but only when the locale is a real one and not
// C.
TEST(PlatformLanguageTest, SystemLanguageReadsTheEnvironmentAsGettextDoes) {
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    // Take {"xx", "", "", "de_DE.UTF-8"}: the locale comes from LANG, LANGUAGE is then read but
    // holds no known entry, so the answer falls back to German. With {"pt", "C", "",
    // "pt_BR.UTF-8"}, LC_ALL is found first and is C, so neither LANGUAGE nor LANG is looked at.
    const Case cases[] = {
        {"", "", "", "pt_BR.UTF-8", Language::Portuguese},
        {"", "", "", "en_US.UTF-8", Language::English},
        {"", "", "", "", Language::Unknown},
        {"", "", "", "C.UTF-8", Language::Unknown},
        {"pt:en", "", "", "en_US.UTF-8", Language::Portuguese},
        {"xx:pt", "", "", "en_US.UTF-8", Language::Portuguese},  // unknown entries are skipped
        {"xx", "", "", "de_DE.UTF-8", Language::German},
        {"pt", "C", "", "pt_BR.UTF-8", Language::Unknown},  // LC_ALL=C: no language, LANGUAGE unread
        {"", "en_GB.UTF-8", "", "pt_BR.UTF-8", Language::English},
        {"", "", "pt_PT.UTF-8", "en_US.UTF-8", Language::Portuguese},
        {"de", "", "", "", Language::Unknown},  // no locale set at all is the C locale
    };
    // This test has no fixture, and a language override left in place would hide the environment
    // it wants to read.
    Platform::ResetOverrides();
    for (const Case& c : cases) {
        // Each case gets its own environment and sets all four variables, empty ones included, so
        // the language of the machine running the tests cannot decide a result.
        ScopedEnvironment environment;
        environment.Set("LANGUAGE", c.language);
        environment.Set("LC_ALL", c.all);
        environment.Set("LC_MESSAGES", c.messages);
        environment.Set("LANG", c.lang);
        EXPECT_EQ(Platform::SystemLanguage(), c.expected)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages << " LANG=" << c.lang;
    }
}

// The real opener, with a stand-in xdg-open first on PATH that records the arguments it was given.
TEST(PlatformOpenerTest, XdgOpenGetsTheLinkAsItsOneArgument) {
    // mkdtemp writes the folder's real name over the six X characters in place, so the pattern has
    // to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "kivalor-open-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path dir = pattern;
    fs::path opener = dir / "xdg-open";
    {
        // The inner block closes the stream before the script is run. Until then its text may
        // still sit in the buffer, and Linux refuses to execute a file that is open for writing.
        std::ofstream script(opener);
        // The script writes the argument count on the first line and then the first argument with
        // no line break after it. It writes to args.tmp and renames that to args, so the loop
        // below cannot find a file that is only half written.
        script << "#!/bin/sh\n"
                  "{ printf '%s\\n' \"$#\"; printf '%s' \"$1\"; } > \"$(dirname \"$0\")/args.tmp\"\n"
                  "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n";
    }
    chmod(opener.c_str(), 0755);
    const char* path = std::getenv("PATH");
    ScopedEnvironment environment;
    // The new folder goes first so that its xdg-open is found before a real one. The old PATH
    // stays behind it because the script itself needs dirname and mv.
    environment.Set("PATH", (dir.string() + ":" + (path ? path : "/usr/bin:/bin")).c_str());

    // Without overrides OpenUrl takes the real route and starts a program.
    Platform::ResetOverrides();
    const std::string url = "https://kivalor.example/~p/q?a=1&b=2#top";
    ASSERT_TRUE(Platform::OpenUrl(url));
    fs::path args = dir / "args";
    // OpenUrl can return before the script has finished, so the test polls for its result, for at
    // most 1000 waits of 10 ms, about ten seconds. If the file does not come, the read below gives
    // an empty string and the comparison fails instead of hanging.
    for (int i = 0; i < 1000 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(args);
    std::string recorded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The link holds '&', '#', '~' and '?', which a shell would act on. If it were passed through
    // one, the count or the text would differ.
    EXPECT_EQ(recorded, "1\n" + url) << "the link reaches xdg-open whole, as one argument";
    fs::remove_all(dir);
}
#endif

}  // namespace
