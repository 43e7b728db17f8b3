/*
 * Maps a character to its beep and its wait by testing the cases in order: space, comma, sentence
 * marks, vowels, then everything else.
 */
#include "story/TypingRhythm.h"

#include <algorithm>
#include <initializer_list>

namespace kivalor {

namespace {
bool OneOf(char32_t c, std::initializer_list<char32_t> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}
}  // namespace

std::string_view TypingRhythm::BeepOf(char32_t c) {
    if (OneOf(c, {U'a', U'á', U'à', U'ã', U'A', U'Á', U'À', U'Ã'})) return "mascotBeepA";
    if (OneOf(c, {U'e', U'é', U'ê', U'E', U'É', U'Ê'})) return "mascotBeepE";
    if (OneOf(c, {U'i', U'í', U'I', U'Í'})) return "mascotBeepI";
    if (OneOf(c, {U'o', U'ó', U'O', U'Ó'})) return "mascotBeepO";
    if (OneOf(c, {U'u', U'ú', U'U', U'Ú'})) return "mascotBeepU";
    return {};
}

// On a desktop a space gives 0.02 s and 1 frame, "a" a beep and 2 frames, "t" 1 frame; on a phone
// these are 0.02 s and 0 frames, 1 frame, and none.
TypingStep TypingRhythm::For(char32_t c, bool isLast, bool mobilePlatform) {
    // On a desktop every character takes at least one frame; a pause is followed by one more.
    const int afterPause = mobilePlatform ? 0 : 1;
    if (c == U' ') return {{}, kSpacePause, afterPause};
    if (c == U',') return {{}, kCommaPause, afterPause};
    // A closing "." falls through to the last line, so no 0.3 s pause follows a finished sentence.
    if (!isLast && OneOf(c, {U'.', U'!', U'?', U'-'})) return {{}, kSentencePause, afterPause};
    std::string_view beep = BeepOf(c);
    if (!beep.empty()) return {beep, 0, mobilePlatform ? 1 : 2};
    return {{}, 0, mobilePlatform ? 0 : 1};
}

}  // namespace kivalor
