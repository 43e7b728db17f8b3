/*
 * Finds the latest release end over all notes; with no notes it is 0.
 */
#include "engine/SynthPreset.h"

#include <algorithm>

namespace engine {

double SynthPreset::ContentEnd() const {
    double end = 0.0;
    for (const Voice& v : voices) {
        for (const Note& n : v.notes) end = std::max(end, n.start + n.hold + v.release);
    }
    return end;
}

}  // namespace engine
