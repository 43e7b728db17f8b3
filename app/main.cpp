// The kivalor program's entry point: reads the command line and hands over to Program.
#include <cstdio>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/Assets.h"
#include "engine/DataFiles.h"

namespace kivalor {
const char* GameVersion();
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // lines reach a pipe even if the run is killed
#if defined(__GLIBC__)
    // Big buffers (an atlas page being decoded, a tune being made) are mapped on their own and go
    // back to the system when freed; by default glibc raises this bound after the first such free
    // and keeps the later ones in its heap for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    kivalor::CommandLine::Result parsed = kivalor::CommandLine::Parse(args);
    if (!parsed.error.empty()) return kivalor::Program::Refuse(parsed.error, 2);
    if (parsed.options.help) {
        std::fputs(kivalor::CommandLine::HelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        // Where this copy reads its files from: an install that can't find them is told apart at once.
        std::printf("kivalor %s\ndata: %s\nassets: %s\n", kivalor::GameVersion(), engine::DataFiles::Root().c_str(),
                    engine::Assets::Root().c_str());
        return 0;
    }
    return kivalor::Program::Run(parsed.options);
}
