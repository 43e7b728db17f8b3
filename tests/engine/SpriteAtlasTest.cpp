// The atlas index reader: a good index gives its sprites; every kind of bad index is refused whole
// with a message naming the file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/SpriteAtlas.h"
#include "engine/TextureRegistry.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

using namespace engine;

namespace {

// Gives a test its own temporary folder holding one real 64 by 32 page, so an index can be loaded
// through the file system as in use.
class AtlasFiles : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        // The test's name is part of the folder's name, which keeps tests of this fixture apart
        // when they run at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("kivalor-atlas-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached TearDown, so files it left behind are removed
        // before the folder is made again.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::vector<unsigned char> pixels(64 * 32 * 4, 200);
        // The last argument is the length of a row in bytes, 64 pixels of 4 channels. The writer
        // returns 0 on failure, and the assertion then keeps the test from running without its
        // page.
        ASSERT_NE(stbi_write_png((dir / "page0.png").string().c_str(), 64, 32, 4, pixels.data(), 64 * 4), 0);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string WriteIndex(const std::string& text) {
        std::string path = (dir / "index.toml").string();
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the path is returned. An earlier index in the folder is overwritten.
        std::ofstream(path) << text;
        return path;
    }
};

}  // namespace

TEST_F(AtlasFiles, GoodIndexGivesEverySpriteWithItsSettings) {
    std::string path = WriteIndex(R"(pages = ["page0.png"]
[sprites."ui/panel"]
page = 0
rect = [2, 2, 30, 20]
pivot = [0.5, 0]
border = [4, 4, 4, 4]
ppu = 50
[sprites."fx/dot"]
page = 0
rect = [40, 2, 8, 8]
)");
    SpriteAtlas atlas;
    std::vector<std::string> errors;
    ASSERT_TRUE(atlas.Load(path, errors)) << (errors.empty() ? "" : errors[0]);
    ASSERT_EQ(atlas.Sprites().size(), 2u);
    // "fx/dot" stands second in the file but sorts before "ui/panel". It sets neither pivot nor
    // ppu, so it shows the defaults: the centre and 100.
    const Sprite& dot = atlas.Sprites()[0];  // names in order
    EXPECT_EQ(dot.name, "fx/dot");
    EXPECT_EQ(dot.pivot, Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(dot.pixelsPerUnit, 100);
    const Sprite& panel = atlas.Sprites()[1];
    EXPECT_EQ(panel.pixelRect, Rect(2, 2, 30, 20));
    EXPECT_EQ(panel.border, (SpriteBorder{4, 4, 4, 4}));
    // Size is in world units: 30 pixels at 50 pixels per unit give 0.6.
    EXPECT_FLOAT_EQ(panel.Size().x, 0.6f);
    EXPECT_EQ(panel.texture, atlas.Pages()[0]);
    EXPECT_EQ(TextureRegistry::Get(panel.texture)->Width(), 64);
}

TEST_F(AtlasFiles, BadIndexIsRefusedNamingFileAndLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // part of the first message, after the file name
    };
    const std::string page = "pages = [\"page0.png\"]\n";
    // The numbers are chosen to break one rule each. A rect from x = 60 that is 8 wide ends at 68
    // on a page of 64, and two border sides of 5 need 10 pixels in a sprite of 8.
    const Case cases[] = {
        {"syntax", page + "[sprites.\"a\"\npage = 0\n", "index.toml:2"},
        {"unknown top key", page + "colour = 3\n", "index.toml:2: unknown key 'colour'"},
        {"unknown sprite key", page + "[sprites.\"a\"]\npage = 0\nrect = [0, 0, 4, 4]\nsize = 3\n",
         "index.toml:5: sprite 'a': unknown key 'size'"},
        {"page out of range", page + "[sprites.\"a\"]\npage = 1\nrect = [0, 0, 4, 4]\n", "sprite 'a': 'page'"},
        {"rect outside its page", page + "[sprites.\"a\"]\npage = 0\nrect = [60, 0, 8, 8]\n",
         "index.toml:4: sprite 'a': 'rect' lies outside"},
        {"rect of three numbers", page + "[sprites.\"a\"]\npage = 0\nrect = [0, 0, 8]\n", "'rect' must be a list of 4"},
        {"border wider than the sprite", page + "[sprites.\"a\"]\npage = 0\nrect = [0, 0, 8, 8]\nborder = [5, 0, 5, 0]\n",
         "'border' must be non-negative and fit"},
        {"zero pixels per unit", page + "[sprites.\"a\"]\npage = 0\nrect = [0, 0, 8, 8]\nppu = 0\n",
         "'ppu' must be a number above 0"},
        {"no pages", "[sprites.\"a\"]\npage = 0\nrect = [0, 0, 8, 8]\n", "'pages'"},
        {"page file missing", "pages = [\"nowhere.png\"]\n", "page 'nowhere.png' can't be read"},
        {"page outside the folder", "pages = [\"../page0.png\"]\n", "a page must be a file name next to the index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = WriteIndex(c.text);
        SpriteAtlas atlas;
        std::vector<std::string> errors;
        EXPECT_FALSE(atlas.Load(path, errors));
        // A refused index leaves nothing behind, not even sprites read before the error.
        EXPECT_TRUE(atlas.Sprites().empty());
        ASSERT_FALSE(errors.empty());
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the full path.
        EXPECT_EQ(errors[0].rfind(path, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
}

TEST_F(AtlasFiles, MissingIndexSaysSo) {
    SpriteAtlas atlas;
    std::vector<std::string> errors;
    std::string path = (dir / "absent.toml").string();
    EXPECT_FALSE(atlas.Load(path, errors));
    // One message and no more: a missing file must not also be reported as an index without pages
    // or sprites.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos);
    EXPECT_NE(errors[0].find("does not exist"), std::string::npos);
}
