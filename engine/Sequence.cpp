/*
 * Connects coroutines with the sequence runner. A wait's await_ready asks whether a sequence is
 * running at all; if so, await_suspend registers the coroutine with the current SequenceRunner
 * under a wait kind plus an amount, a condition or a serial. Awaiting a child Sequence bypasses
 * the runner: control passes to the child and back through the promise's continuation.
 */
#include "engine/Sequence.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/SequenceRunner.h"

namespace engine {

namespace {
// A null result makes the calling await_ready return true, so WaitSeconds{2} outside a sequence
// causes no delay. A non-null one lets await_suspend use Current() unchecked.
SequenceRunner* RunnerOrWarn() {
    SequenceRunner* runner = SequenceRunner::Current();
    if (runner == nullptr || !runner->InsideSequence()) {
        Log::WarningOnce("wait-outside-sequence", "a wait was used outside a running sequence; it goes on at once");
        return nullptr;
    }
    return runner;
}
}  // namespace

// The finished frame stays suspended here until its owner destroys it. Returning the parent's
// handle resumes the parent directly; the no-op handle gives control back to whoever resumed this
// coroutine.
coro::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto next = h.promise().continuation;
    if (next) return next;
    return coro::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    Log::Exception("a sequence failed with an exception");
    std::abort();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    // Without this check a self-move would destroy the very frame it should keep.
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

coro::coroutine_handle<> Sequence::await_suspend(coro::coroutine_handle<> parent) noexcept {
    // Must be set before the child starts: the child may end without ever suspending, and
    // FinalAwaiter reads it then.
    handle.promise().continuation = parent;
    return handle;
}

bool SequenceHandle::IsRunning() const {
    SequenceRunner* runner = SequenceRunner::Current();
    return runner != nullptr && runner->IsRunning(serial);
}

void SequenceHandle::await_suspend(coro::coroutine_handle<> h) const {
    SequenceRunner::Current()->Suspend(h, SequenceRunner::WaitKind::Sequence, 0, {}, serial);
}

bool WaitSeconds::await_ready() const noexcept { return RunnerOrWarn() == nullptr; }
void WaitSeconds::await_suspend(coro::coroutine_handle<> h) const {
    SequenceRunner::Current()->Suspend(h, SequenceRunner::WaitKind::GameSeconds, seconds, {}, 0);
}

bool WaitRealSeconds::await_ready() const noexcept { return RunnerOrWarn() == nullptr; }
void WaitRealSeconds::await_suspend(coro::coroutine_handle<> h) const {
    SequenceRunner::Current()->Suspend(h, SequenceRunner::WaitKind::RealSeconds, seconds, {}, 0);
}

// The count is tested first, so WaitFrames{0} goes on without a warning even outside a sequence.
bool WaitFrames::await_ready() const noexcept { return frames <= 0 || RunnerOrWarn() == nullptr; }
void WaitFrames::await_suspend(coro::coroutine_handle<> h) const {
    SequenceRunner::Current()->Suspend(h, SequenceRunner::WaitKind::Frames, frames, {}, 0);
}

namespace {
// Conditions of waits not begun yet, by the number their awaiter holds (see WaitUntil).
std::unordered_map<std::uint64_t, std::function<bool()>>& PendingConditions() {
    static std::unordered_map<std::uint64_t, std::function<bool()>> pending;
    return pending;
}

// A condition can be taken once; a second call with the same number gets an empty function.
std::function<bool()> TakePendingCondition(std::uint64_t id) {
    auto& pending = PendingConditions();
    auto found = pending.find(id);
    if (found == pending.end()) return {};
    std::function<bool()> condition = std::move(found->second);
    pending.erase(found);
    return condition;
}
}  // namespace

WaitUntil::WaitUntil(std::function<bool()> condition) {
    static std::uint64_t next = 0;
    pending = ++next;
    PendingConditions().emplace(pending, std::move(condition));
}

bool WaitUntil::await_ready() const noexcept {
    if (RunnerOrWarn() != nullptr) return false;
    // No wait will begin, so the condition is dropped here; otherwise its entry would stay in the
    // table.
    TakePendingCondition(pending);
    return true;
}

void WaitUntil::await_suspend(coro::coroutine_handle<> h) const {
    SequenceRunner::Current()->Suspend(h, SequenceRunner::WaitKind::Condition, 0, TakePendingCondition(pending), 0);
}

bool WaitPhysicsStep::await_ready() const noexcept { return RunnerOrWarn() == nullptr; }
void WaitPhysicsStep::await_suspend(coro::coroutine_handle<> h) const {
    SequenceRunner::Current()->Suspend(h, SequenceRunner::WaitKind::Physics, 0, {}, 0);
}

}  // namespace engine
