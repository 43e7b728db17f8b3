#pragma once
// A sequence: a routine that runs over several frames (a C++ coroutine). Start it on a component
// with StartSequence; inside, co_await one of the waits below, or another sequence.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace engine {

class Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        coro::coroutine_handle<> continuation;  // the sequence waiting for this one, if any
        Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // co_await on a sequence runs it at once, inside the awaiting one, which goes on when it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> parent) noexcept;
    void await_resume() noexcept {}

private:
    explicit Sequence(Handle h) : handle(h) {}
    Handle handle;
};

// Names a running sequence, to stop it or to wait for it. Reads as not running once it ended.
struct SequenceHandle {
    std::uint64_t serial = 0;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // co_await on a handle waits until that sequence ends, however it ends.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// The waits. Game seconds stand still while the time scale is 0; frames always go on.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept;
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept;
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames;
    bool await_ready() const noexcept;
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() { return WaitFrames{1}; }

// Goes on at the first frame (from the next one on) where the condition holds.
//
// The awaiter itself holds only a number: its condition waits in a side table until the wait
// begins. g++ 12 copies a temporary awaitable of a co_await into the coroutine's frame bit for bit
// and then destroys both copies, so an awaiter that owned a condition too big for std::function's
// own storage freed it twice. (The same compiler fault destroys the condition's lambda twice as
// well: capture by reference, or copy only values without a destructor, into a wait's condition.)
struct WaitUntil {
    WaitUntil(std::function<bool()> condition);  // NOLINT(google-explicit-constructor): WaitUntil{[&] {...}}
    std::uint64_t pending;
    bool await_ready() const noexcept;
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil{[c = std::move(condition)] { return !c(); }};
}

// Goes on just after the next physics step (none happens while the time scale is 0).
struct WaitPhysicsStep {
    bool await_ready() const noexcept;
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
