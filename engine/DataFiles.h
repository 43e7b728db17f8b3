#pragma once
// Where the designers' data files (days, tuning, rigs, texts, dialogues, sounds) are read from at run
// time. Every data file is named by a path relative to one root folder; the game's stores and the
// content's loaders both find their files through it.
#include <string>
#include <string_view>

#include "engine/GameFolders.h"

namespace engine {

class DataFiles {
public:
    // The places tried, in order, for a folder holding the days: the browser bundle's /data; an
    // installed game's PREFIX/share/kivalor/data (found from the program's own folder, so an install
    // reads its own data wherever it is started from); "data" in the working folder (the repository,
    // where ./play and the tests run); the source tree's data of a development build; a data folder
    // next to the program.
    static GameFolders::Found Search();
    // The first place found ("data" when there is none; Missing() then says so).
    static std::string Root();
    // A data file's path: Root() + "/" + relative.
    static std::string Path(std::string_view relative);
    // "" when the data was found, else the message naming every place tried.
    static std::string Missing();
};

}  // namespace engine
