#pragma once
// The kivalor program: sets up the engine for the chosen backend, loads the first scene and runs.
#include "app/Options.h"

namespace kivalor {

class Program {
public:
    // Returns the process exit code.
    static int Run(const Options& options);

private:
    static int RunHeadless(const Options& options);
    static int RunWindowed(const Options& options);
};

}  // namespace kivalor
