#pragma once
// Where the designers' data files (days, tuning, rigs, texts, dialogues, sounds) are read from at run
// time. Every data file is named by a path relative to one root folder; the game's stores and the
// content's loaders both find their files through it.
#include <string>
#include <string_view>

namespace engine {

class DataFiles {
public:
    // The folder the data files are read from: "data" in the working folder natively (the repository,
    // or a folder laid out like it), "/data" in the browser bundle.
    static std::string Root();
    // A data file's path: Root() + "/" + relative.
    static std::string Path(std::string_view relative);
};

}  // namespace engine
