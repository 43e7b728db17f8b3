#pragma once
// The kivalor program: sets up the engine for the chosen backend, loads the first scene and runs.
#include <string>

#include "app/Options.h"

namespace kivalor {

class Program {
public:
    // Returns the process exit code.
    static int Run(const Options& options);
    // Refuses to start: "kivalor: MESSAGE" on stderr (and on the web page, which would otherwise
    // wait for a first frame forever); returns `code`.
    static int Refuse(const std::string& message, int code);
    // What the machine is said to be: the development environment with --dev; headless runs are a
    // desktop unless their input taps (handheld).
    static void InstallPlatform(const Options& options, bool handheld);

private:
    static int CheckData();
    static int RunWindowed(const Options& options);
};

}  // namespace kivalor
