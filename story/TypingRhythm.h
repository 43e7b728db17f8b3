#pragma once
// How the dialogue box types one character: the mascot's vowel beep for it, if any, and how long
// to wait before the next one. Spaces and punctuation make pauses, vowels beep, and on a phone
// the other letters take no time at all, so a run of consonants appears with the next vowel.
#include <string_view>

namespace kivalor {

struct TypingStep {
    std::string_view beep;  // a sound board clip, or empty for no beep
    float seconds = 0;      // game seconds to wait first (they stand still while paused)
    int frames = 0;         // then this many frames
};

class TypingRhythm {
public:
    static constexpr float kSpacePause = 0.02f;
    static constexpr float kCommaPause = 0.1f;
    static constexpr float kSentencePause = 0.3f;

    // The step for character c; the sentence's last character never makes a punctuation pause.
    static TypingStep For(char32_t c, bool isLast, bool mobilePlatform);
    // The beep clip of a vowel ("mascotBeepA" ... "mascotBeepU"), empty for anything else. The
    // circumflex and tilde forms of o and a circumflex a are not among them.
    static std::string_view BeepOf(char32_t c);
};

}  // namespace kivalor
