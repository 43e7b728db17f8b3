// Images whose pixels come when first needed: an image file gives its size at once and its pixels
// at the first read, the renderer's upload lets them go (a file's, a maker's; not pixels made in
// memory), and an image that can no longer be decoded draws as magenta with an error naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureRegistry.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

using namespace engine;

namespace {

class TextureLaterTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::string png;
    std::vector<unsigned char> pixels;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("kivalor-texture-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        png = (dir / "page.png").string();
        pixels.resize(8 * 4 * 4);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
        ASSERT_NE(stbi_write_png(png.c_str(), 8, 4, 4, pixels.data(), 8 * 4), 0);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(TextureLaterTest, FileImage_SizeAtOncePixelsAtFirstRead_LetGoAfterUpload) {
    std::optional<TextureId> id = TextureRegistry::Load(png);
    ASSERT_TRUE(id.has_value());
    const Texture* t = TextureRegistry::Get(*id);
    EXPECT_EQ(t->Width(), 8);
    EXPECT_EQ(t->Height(), 4);
    EXPECT_FALSE(t->PixelsInMemory());
    EXPECT_EQ(t->Pixels(), std::vector<std::uint8_t>(pixels.begin(), pixels.end()));

    TextureRegistry::MarkUploaded(*id);
    EXPECT_FALSE(t->PixelsInMemory());
    EXPECT_FALSE(TextureRegistry::IsDirty(*id));
    EXPECT_EQ(t->PixelAt(1, 0), Color::FromBytes(pixels[4], pixels[5], pixels[6], pixels[7]));  // read again

    // Pixels made in memory have no other copy: the upload keeps them.
    TextureId made = TextureRegistry::Create(2, 2, std::vector<std::uint8_t>(16, 9), "made");
    TextureRegistry::MarkUploaded(made);
    EXPECT_TRUE(TextureRegistry::Get(made)->PixelsInMemory());
}

TEST_F(TextureLaterTest, ImageGoneOrChanged_DrawsMagentaAndSaysWhich) {
    std::string other = (dir / "other.png").string();
    ASSERT_NE(stbi_write_png(other.c_str(), 8, 4, 4, pixels.data(), 8 * 4), 0);
    Texture gone;
    Texture changed;
    std::string error;
    ASSERT_TRUE(Texture::FromFileLater(png, gone, error));
    ASSERT_TRUE(Texture::FromFileLater(other, changed, error));
    std::filesystem::remove(png);
    ASSERT_NE(stbi_write_png(other.c_str(), 4, 4, 4, pixels.data(), 4 * 4), 0);

    std::vector<std::string> logged;
    int listener = Log::AddListener([&](LogKind kind, std::string_view message, std::string_view) {
        if (kind == LogKind::Error) logged.emplace_back(message);
    });
    Log::SetQuiet(true);
    EXPECT_EQ(gone.PixelAt(0, 0), Color(1, 0, 1, 1));
    EXPECT_EQ(changed.PixelAt(3, 3), Color(1, 0, 1, 1));
    Log::SetQuiet(false);
    Log::RemoveListener(listener);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find(png), std::string::npos);
    EXPECT_NE(logged[1].find("changed size"), std::string::npos);

    EXPECT_FALSE(Texture::FromFileLater((dir / "nowhere.png").string(), gone, error));
    EXPECT_NE(error.find("nowhere.png"), std::string::npos);
}

}  // namespace
