// What the build promises the code on both compilers (g++ natively, em++ on the web): coroutines
// through the engine's shim, toml++ that reports errors without exceptions, and the header-only
// libraries found by their usual names.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <string>
#include <string_view>
#include <toml++/toml.h>

#include "engine/Coroutine.h"

namespace {

// The smallest coroutine that suspends once: enough to show the shim's names resolve and resume.
struct Steps {
    struct promise_type {
        Steps get_return_object() { return Steps{engine::coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        engine::coro::suspend_never initial_suspend() noexcept { return {}; }
        engine::coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    engine::coro::coroutine_handle<promise_type> handle;
    explicit Steps(engine::coro::coroutine_handle<promise_type> h) : handle(h) {}
    // clang's coroutines move the object get_return_object made; g++ builds it in place.
    Steps(Steps&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    Steps& operator=(Steps&&) = delete;
    ~Steps() {
        if (handle) handle.destroy();
    }
};

Steps CountTwice(int& counter) {
    ++counter;
    co_await engine::coro::suspend_always{};
    ++counter;
}

}  // namespace

TEST(Toolchain, CoroutineRunsToFirstWaitThenResumes) {
    int counter = 0;
    Steps steps = CountTwice(counter);
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(steps.handle.done());
    steps.handle.resume();
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(steps.handle.done());
}

TEST(Toolchain, TomlParsesWithoutExceptions) {
    toml::parse_result result = toml::parse("speed = 1.5\nname = \"knight\"\n", std::string_view{"day.toml"});
    ASSERT_TRUE(result.succeeded());
    const toml::table& table = result.table();
    EXPECT_DOUBLE_EQ(table["speed"].value_or(0.0), 1.5);
    EXPECT_EQ(table["name"].value_or(std::string_view{}), "knight");
}

TEST(Toolchain, TomlReportsBadInputWithItsLine) {
    toml::parse_result result = toml::parse("a = 1\nb = = 2\n", std::string_view{"bad.toml"});
    ASSERT_FALSE(result.succeeded());
    EXPECT_EQ(result.error().source().begin.line, 2u);
    EXPECT_EQ(*result.error().source().path, std::string_view{"bad.toml"});
}

TEST(Toolchain, HeaderOnlyLibrariesAreVisible) {
    // Types only (no *_IMPLEMENTATION here: the engine owns those), so this proves the include
    // paths, not the code.
    EXPECT_EQ(sizeof(stbi_uc), 1u);
    EXPECT_GT(sizeof(stbtt_fontinfo), 0u);
    EXPECT_GT(sizeof(stbrp_rect), 0u);
}
