#pragma once
// The game's state as one JSON object, written when a headless run ends (--state FILE): the day,
// its clock and waves, the enemies and dragons of every lane, the reserved squares, the meat, the
// notebook, the whole field (FieldState) and the nine stored settings. docs/headless.md lists the fields.
#include <string>

namespace kivalor {

class StateReport {
public:
    static std::string Json();
    // Writes Json() to a file; false with a message on stderr when it can't.
    static bool Write(const std::string& path);
};

}  // namespace kivalor
