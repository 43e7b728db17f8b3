#include "engine/DataFiles.h"

#include <filesystem>
#include <system_error>

namespace engine {

// The browser bundle's /data (known by its days folder); else the working folder's data (the
// project's root, where ./play and the tests run, natively and under node); else the source tree's
// data of a development build; else a data folder next to the program.
std::string DataFiles::Root() {
    static const std::string root = [] {
        std::error_code ec;
#if defined(__EMSCRIPTEN__)
        if (std::filesystem::is_directory("/data/days", ec)) return std::string("/data");
#endif
        if (std::filesystem::is_directory("data", ec)) return std::string("data");
#if defined(KIVALOR_DEV_DATA_ROOT)
        if (std::filesystem::is_directory(KIVALOR_DEV_DATA_ROOT, ec)) return std::string(KIVALOR_DEV_DATA_ROOT);
#endif
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec && std::filesystem::is_directory(exe.parent_path() / "data", ec)) {
            return (exe.parent_path() / "data").string();
        }
        return std::string("data");
    }();
    return root;
}

std::string DataFiles::Path(std::string_view relative) { return Root() + "/" + std::string(relative); }

}  // namespace engine
