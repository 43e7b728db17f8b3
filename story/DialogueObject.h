#pragma once
// One conversation of the story, as the designers wrote it in data/dialogue/: its sentences in
// Portuguese and in English, in order. A sentence that starts with "/f" is spoken in the mascot's
// high voice; the marker itself is never shown.
#include <string>
#include <vector>

namespace kivalor {

struct DialogueObject {
    std::string id;                             // "success.day1": the file's name, then the table's
    std::vector<std::string> sentences;         // Portuguese
    std::vector<std::string> englishSentences;  // English
};

}  // namespace kivalor
