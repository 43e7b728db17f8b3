#pragma once
// Runs every sequence of the scene: starts them, resumes them when their wait is over, and stops
// them with their component.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ObjectId.h"
#include "engine/Sequence.h"

namespace engine {

class SequenceRunner {
public:
    SequenceRunner();
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // The runner of the running engine (sequences and waits find it here).
    static SequenceRunner* Current();

    SequenceHandle Start(ObjectId owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAllOf(ObjectId owner);
    void StopEverything();
    bool IsRunning(std::uint64_t serial) const;
    std::size_t RunningCount() const;

    // Frame phases.
    void ResumeAfterPhysics();
    void ResumeFrame(float gameStep, float realStep);

    // Called by the waits from inside a running sequence.
    enum class WaitKind { None, GameSeconds, RealSeconds, Frames, Condition, Sequence, Physics };
    bool InsideSequence() const { return !runningStack.empty(); }
    void Suspend(coro::coroutine_handle<> leaf, WaitKind kind, double amount, std::function<bool()> condition,
                 std::uint64_t target);

private:
    struct Entry;
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void StopEntry(Entry& entry);
    void Compact();
    Entry* Find(std::uint64_t serial) const;

    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<Entry*> runningStack;
    std::uint64_t nextSerial = 1;
    SequenceRunner* previous = nullptr;
};

}  // namespace engine
