/*
 * Keeps one shared, changeable set of numbers, built on first use.
 */
#include "field/DefenderTuning.h"

namespace kivalor {

DefenderTuning& DefenderTuning::Current() {
    static DefenderTuning current;
    return current;
}

}  // namespace kivalor
