#pragma once
// Every conversation of the game by id, read from data/dialogue/*.toml at first use. A file holds
// one table per conversation, each with its Portuguese `sentences` and its `englishSentences`.
#include <string>
#include <string_view>
#include <vector>

#include "story/DialogueObject.h"

namespace kivalor {

class DialogueLibrary {
public:
    // The conversation with this id, or null.
    static const DialogueObject* Find(std::string_view id);
    // The conversation, or (logged once) an empty one: the dialogue box opens and closes again.
    static DialogueObject Get(std::string_view id);
    static std::vector<std::string> Ids();

    // Reads every .toml file of a folder, replacing what was loaded; returns every problem as
    // "file:line: message". Conversations with problems are left out.
    static std::vector<std::string> Load(const std::string& folder);
    // Adds the conversations of one file's text; ids are prefix + "." + table name.
    static std::vector<std::string> LoadText(std::string_view text, const std::string& fileName,
                                             const std::string& prefix);
    static void Clear();
    static std::string DefaultFolder();
};

}  // namespace kivalor
