/*
 * Keeps one entry per started sequence and drives it from frame to frame. Start runs a sequence to
 * its first wait; the wait calls Suspend, which notes in the entry on top of runningStack what to
 * wait for, and ResumeFrame or ResumeAfterPhysics resumes it later. Stopping destroys a suspended
 * sequence at once but just marks one that is on the stack, and Resume finishes that one when
 * control returns. Finished entries stay in the list until Compact runs with the stack empty.
 */
#include "engine/SequenceRunner.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

namespace {
SequenceRunner* gCurrent = nullptr;
// Repeated subtraction of frame steps can leave a tiny positive rest; 0.0000005 seconds left
// counts as over instead of costing another frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct SequenceRunner::Entry {
    std::uint64_t serial = 0;
    ObjectId owner;
    Sequence::Handle root;
    // The innermost suspended coroutine, the one to resume; it differs from root while root awaits
    // a nested sequence.
    coro::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double remaining = 0;  // seconds or frames
    std::function<bool()> condition;
    std::uint64_t target = 0;
    long waitFrame = 0;  // the frame the wait began; it ends in a later one
    // Above 0 while a Resume of this entry is on the call stack; its coroutine must not be
    // destroyed then.
    int running = 0;
    bool stopped = false;
    bool done = false;
};

SequenceRunner::SequenceRunner() : previous(gCurrent) { gCurrent = this; }

SequenceRunner::~SequenceRunner() {
    StopEverything();
    if (gCurrent == this) gCurrent = previous;
}

SequenceRunner* SequenceRunner::Current() { return gCurrent; }

SequenceHandle SequenceRunner::Start(ObjectId owner, Sequence sequence) {
    if (!sequence.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->serial = nextSerial++;
    entry->owner = owner;
    entry->root = sequence.Release();
    entry->leaf = entry->root;
    // The entry lives on the heap, so this reference stays good when sequences started inside
    // Resume make the vector grow.
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    Resume(ref);  // a new sequence runs to its first wait at once
    return {ref.serial};
}

void SequenceRunner::Resume(Entry& entry) {
    entry.kind = WaitKind::None;
    runningStack.push_back(&entry);
    ++entry.running;
    entry.leaf.resume();
    --entry.running;
    runningStack.pop_back();
    if (entry.running == 0 && (entry.stopped || entry.root.done())) Finish(entry);
}

// Must be called while a sequence runs, since it takes the top of runningStack without a check.
void SequenceRunner::Suspend(coro::coroutine_handle<> leaf, WaitKind kind, double amount,
                             std::function<bool()> condition, std::uint64_t target) {
    Entry& entry = *runningStack.back();
    entry.leaf = leaf;
    entry.kind = kind;
    entry.remaining = amount;
    entry.condition = std::move(condition);
    entry.target = target;
    entry.waitFrame = Time::FrameCount();
}

void SequenceRunner::Finish(Entry& entry) {
    if (entry.done) return;
    // Set before destroy: destructors of the coroutine's locals may call back into the runner, and
    // a second Finish must return early.
    entry.done = true;
    entry.condition = nullptr;
    auto root = std::exchange(entry.root, {});
    if (root) root.destroy();  // also frees every nested sequence it was waiting on
}

void SequenceRunner::StopEntry(Entry& entry) {
    if (entry.done) return;
    entry.stopped = true;
    if (entry.running == 0) Finish(entry);  // a running one stops at its next wait
}

void SequenceRunner::Stop(SequenceHandle handle) {
    if (Entry* e = Find(handle.serial)) StopEntry(*e);
}

void SequenceRunner::StopAllOf(ObjectId owner) {
    // Goes by index and reads the size anew each time, because destroying a sequence can run code
    // that adds entries.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->owner == owner) StopEntry(*entries[i]);
    }
}

void SequenceRunner::StopEverything() {
    for (std::size_t i = 0; i < entries.size(); ++i) StopEntry(*entries[i]);
    Compact();
}

SequenceRunner::Entry* SequenceRunner::Find(std::uint64_t serial) const {
    if (serial == 0) return nullptr;
    // Binary search works because serials only grow, new entries go to the end and Compact keeps
    // the order.
    auto it = std::lower_bound(entries.begin(), entries.end(), serial,
                               [](const std::unique_ptr<Entry>& e, std::uint64_t s) { return e->serial < s; });
    return it != entries.end() && (*it)->serial == serial ? it->get() : nullptr;
}

bool SequenceRunner::IsRunning(std::uint64_t serial) const {
    Entry* e = Find(serial);
    return e != nullptr && !e->done && !e->stopped;
}

std::size_t SequenceRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->done && !e->stopped; }));
}

void SequenceRunner::ResumeAfterPhysics() {
    long frame = Time::FrameCount();
    std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        if (e.done || e.stopped || e.kind != WaitKind::Physics || e.waitFrame >= frame) continue;
        Resume(e);
    }
}

void SequenceRunner::ResumeFrame(float gameStep, float realStep) {
    long frame = Time::FrameCount();
    std::size_t count = entries.size();  // sequences started during this phase wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        // A wait of 1 frame begun in frame 10 is passed over in frame 10 and ends in frame 11.
        if (e.done || e.stopped || e.running > 0 || e.waitFrame >= frame) continue;
        bool ready = false;
        switch (e.kind) {
            case WaitKind::GameSeconds:
                e.remaining -= gameStep;
                ready = e.remaining <= kTimeEpsilon;
                break;
            case WaitKind::RealSeconds:
                e.remaining -= realStep;
                ready = e.remaining <= kTimeEpsilon;
                break;
            case WaitKind::Frames:
                e.remaining -= 1;
                ready = e.remaining <= 0;
                break;
            case WaitKind::Condition: ready = !e.condition || e.condition(); break;
            // Entries go in start order: if sequence 5 ends in this pass, a waiting sequence 8
            // goes on in the same frame, a waiting sequence 3 in the next.
            case WaitKind::Sequence: ready = !IsRunning(e.target); break;
            case WaitKind::Physics:
            case WaitKind::None: break;
        }
        // The condition is outside code and may have stopped this entry, so the flags are read
        // again.
        if (ready && !e.done && !e.stopped) Resume(e);
    }
    Compact();
}

void SequenceRunner::Compact() {
    if (!runningStack.empty()) return;  // never free an entry a caller is inside
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](auto& e) { return e->done; }), entries.end());
}

}  // namespace engine
