#pragma once
// Where the built assets (atlas pages and their index, fonts, sounds) are found at run time. Every
// asset is named by a path relative to one root folder, the same on the desktop and in the browser
// bundle.
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    // The folder the program reads assets from (the command line may give one).
    static void SetRoot(std::string path);
    // The root in use: the one set, else the build tree's assets folder of a development build when
    // it exists, else "assets" next to the executable ("/assets" in the browser bundle).
    static const std::string& Root();
    // root + "/" + relative. A path that would leave the root (absolute, or with a ".." part) is
    // refused with a logged error naming it, and gives an empty string.
    static std::string Path(std::string_view relative);
    static bool IsSafeRelative(std::string_view relative);
};

}  // namespace engine
