// Screenshots come out right side up and say when they cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "engine/backend/glfw/Screenshot.h"

using namespace engine;

// Each row is filled with its own number, so after the flip a row's first byte tells where it came
// from: rows 0, 1, 2 read 2, 1, 0.
TEST(ScreenshotTest, FlipRows_PutsTheBottomRowLast) {
    // Odd heights have a middle row that must stay put, and a single row must come back unchanged.
    for (int height : {1, 2, 3, 4}) {
        const int width = 2;
        std::vector<unsigned char> rgba;
        for (int row = 0; row < height; ++row) {
            for (int i = 0; i < width * 4; ++i) rgba.push_back(static_cast<unsigned char>(row));
        }
        Screenshot::FlipRows(rgba, width, height);
        for (int row = 0; row < height; ++row) {
            EXPECT_EQ(rgba[static_cast<size_t>(row * width * 4)], height - 1 - row) << "height " << height;
        }
    }
    // A 2 x 2 picture needs 16 bytes and this has 4, so the buffer must be left as it was.
    std::vector<unsigned char> tooShort(4, 7);
    Screenshot::FlipRows(tooShort, 2, 2);  // must not read or write past the buffer
    EXPECT_EQ(tooShort, std::vector<unsigned char>(4, 7));
}

TEST(ScreenshotTest, WritePng_FailsLoudlyOnBadInput) {
    Log::SetQuiet(true);
    std::vector<unsigned char> pixel = {0, 255, 0, 255};
    auto dir = std::filesystem::temp_directory_path() / "kivalor-screenshot-test";
    std::filesystem::create_directories(dir);
    auto good = (dir / "one.png").string();
    EXPECT_TRUE(Screenshot::WritePng(pixel, 1, 1, good));
    // A PNG starts with an 8-byte signature, so a longer file holds more than that.
    EXPECT_GT(std::filesystem::file_size(good), 8u);
    EXPECT_FALSE(Screenshot::WritePng(pixel, 2, 2, (dir / "short.png").string())) << "buffer smaller than the size";
    EXPECT_FALSE(Screenshot::WritePng(pixel, 0, 1, (dir / "empty.png").string()));
    // WritePng is expected to report the missing folder rather than create it.
    EXPECT_FALSE(Screenshot::WritePng(pixel, 1, 1, (dir / "no-such-folder" / "x.png").string()));
    std::filesystem::remove_all(dir);
    Log::SetQuiet(false);
}
