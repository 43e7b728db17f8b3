// How the dialogue box types each kind of character, on a phone and on a desktop.
#include <gtest/gtest.h>

#include <string>

#include "story/TypingRhythm.h"

namespace kivalor {
namespace {

TEST(TypingRhythm, EachCharacterClassBeepsAndWaitsItsOwnWay) {
    struct Case {
        char32_t c;
        bool last;
        std::string beep;
        float mobileSeconds;
        int mobileFrames;
        float desktopSeconds;
        int desktopFrames;
    };
    const Case cases[] = {
        {U' ', false, "", 0.02f, 0, 0.02f, 1},
        {U',', false, "", 0.1f, 0, 0.1f, 1},
        {U'.', false, "", 0.3f, 0, 0.3f, 1},
        {U'!', false, "", 0.3f, 0, 0.3f, 1},
        {U'?', false, "", 0.3f, 0, 0.3f, 1},
        {U'-', false, "", 0.3f, 0, 0.3f, 1},
        // The sentence's last mark is typed like a letter: no pause.
        {U'!', true, "", 0, 0, 0, 1},
        {U'.', true, "", 0, 0, 0, 1},
        {U'a', false, "mascotBeepA", 0, 1, 0, 2},
        {U'Ã', false, "mascotBeepA", 0, 1, 0, 2},
        {U'à', false, "mascotBeepA", 0, 1, 0, 2},
        {U'ê', false, "mascotBeepE", 0, 1, 0, 2},
        {U'É', false, "mascotBeepE", 0, 1, 0, 2},
        {U'í', false, "mascotBeepI", 0, 1, 0, 2},
        {U'O', false, "mascotBeepO", 0, 1, 0, 2},
        {U'ó', false, "mascotBeepO", 0, 1, 0, 2},
        {U'Ú', true, "mascotBeepU", 0, 1, 0, 2},
        // Circumflex a and o, and tilde o, are not beeped; neither are consonants and digits.
        {U'â', false, "", 0, 0, 0, 1},
        {U'ô', false, "", 0, 0, 0, 1},
        {U'õ', false, "", 0, 0, 0, 1},
        {U'ç', false, "", 0, 0, 0, 1},
        {U'r', false, "", 0, 0, 0, 1},
        {U'7', false, "", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        TypingStep mobile = TypingRhythm::For(c.c, c.last, true);
        TypingStep desktop = TypingRhythm::For(c.c, c.last, false);
        std::string what = "U+" + std::to_string(static_cast<unsigned>(c.c)) + (c.last ? " (last)" : "");
        EXPECT_EQ(std::string(mobile.beep), c.beep) << what;
        EXPECT_EQ(std::string(desktop.beep), c.beep) << what;
        EXPECT_FLOAT_EQ(mobile.seconds, c.mobileSeconds) << what;
        EXPECT_EQ(mobile.frames, c.mobileFrames) << what;
        EXPECT_FLOAT_EQ(desktop.seconds, c.desktopSeconds) << what;
        EXPECT_EQ(desktop.frames, c.desktopFrames) << what;
    }
}

}  // namespace
}  // namespace kivalor
