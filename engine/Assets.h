#pragma once
// Where the built assets (atlas pages and their index, fonts, sounds) are found at run time. Every
// asset is named by a path relative to one root folder, the same on the desktop and in the browser
// bundle.
#include <string>
#include <string_view>

#include "engine/GameFolders.h"

namespace engine {

class Assets {
public:
    // The folder the program reads assets from (the command line may give one).
    static void SetRoot(std::string path);
    // The root in use: the one set, else the first place of Search() that has them ("/assets" in the
    // browser bundle).
    static const std::string& Root();
    // The places tried, in order, for the built assets (a folder holding fonts/): an installed
    // game's PREFIX/share/kivalor/assets (from the program's own folder), the build tree's assets
    // folder of a development build, "assets" next to the program. Not used in the browser.
    static GameFolders::Found Search();
    // "" when the assets were found (or a root was set), else the message naming every place tried.
    static std::string Missing();
    // root + "/" + relative. A path that would leave the root (absolute, or with a ".." part) is
    // refused with a logged error naming it, and gives an empty string.
    static std::string Path(std::string_view relative);
    static bool IsSafeRelative(std::string_view relative);
};

}  // namespace engine
