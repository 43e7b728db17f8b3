/*
 * Counts ten-second waits in an endless sequence and logs the running total.
 */
#include "content/DemoClock.h"

#include <string>

#include "engine/Log.h"

namespace kivalor {

void DemoClock::OnFirstFrame() { StartSequence(Tick()); }

engine::Sequence DemoClock::Tick() {
    for (;;) {
        co_await engine::WaitSeconds{10};
        ++ticks;
        // The total comes from the count, so the third wait logs 30 game seconds.
        engine::Log::Info("demo: " + std::to_string(ticks * 10) + " game seconds");
    }
}

}  // namespace kivalor
