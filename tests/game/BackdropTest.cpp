// The battlefield's backdrop: every picture it draws comes from the atlas, all of it stays behind the
// field, and its night look darkens the scene and lights the night's lights, then undoes it at dawn.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/Backdrop.h"
#include "content/GameData.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light2D.h"
#include "engine/Log.h"
#include "engine/NightLook.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"

namespace kivalor {
namespace {

// Builds the backdrop in a fresh scene for each test and checks its pictures, its checkered floor
// and its change between day and night. SetUp loads the game data first, then keeps what
// BuildBattlefieldBackdrop returns in made, which the helpers and tests read. A log listener
// gathers warnings and errors in problems, so trouble that is only logged can still fail a test.
// Night is switched through the animator's "night" flag, and its effect is read back from the
// tint, the light intensities and the active objects.
constexpr int kLowestFieldOrder = 10;

class BackdropTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::LoadAll();
        // Added before the scene is loaded, so that messages logged during building are caught
        // too. The message is only a view, so its text is copied into problems.
        listener = engine::Log::AddListener([this](engine::LogKind kind, std::string_view message, std::string_view) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Warning) problems.emplace_back(message);
        });
        engine.LoadSceneNow(1, "backdrop", [this](engine::Scene& s) {
            engine::GameObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition(kBattlefieldCameraAt);
            cam.AddComponent<engine::Camera>();
            made = BuildBattlefieldBackdrop(s);
        });
        engine.Step();
    }
    // The listener captures this, so it has to go before the fixture is destroyed.
    void TearDown() override { engine::Log::RemoveListener(listener); }

    // A part of the night look, by name.
    engine::GameObject& Light(const std::string& name) const {
        engine::Transform* t = made.nightLook->transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }
    float Intensity(const std::string& name) const { return Light(name).GetComponent<engine::Light2D>()->intensity; }
    engine::Color Tint() const { return made.nightLook->GetComponent<engine::NightLook>()->tint; }
    // Only sets the flag: the look changes over the frames that follow, so run the engine before
    // checking it.
    void SetNight(bool night) { made.nightLook->GetComponent<engine::Animator>()->SetBool("night", night); }

    engine::Engine engine;
    BattlefieldBackdrop made;
    std::vector<std::string> problems;
    int listener = 0;
};

TEST_F(BackdropTest, EveryPictureComesFromTheAtlasAndSitsBehindTheField) {
    ASSERT_NE(made.checkerBoard, nullptr);
    ASSERT_NE(made.nightLook, nullptr);
    engine::GameObject* root = engine::Scene::Current()->Find("Backdrop");
    ASSERT_NE(root, nullptr);
    // Compared by address: a part that fell back to the placeholder points at this very object.
    const engine::Sprite* placeholder = &engine::Sprites::Placeholder();
    int pictures = 0;
    for (auto* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        SCOPED_TRACE(sprite->gameObject().Name());
        EXPECT_NE(sprite->sprite, placeholder);
        // Strictly below: order 9 still counts as behind the field, 10 does not.
        EXPECT_LT(sprite->sortingOrder, kLowestFieldOrder);
        ++pictures;
    }
    for (auto* light : root->GetComponentsInChildren<engine::Light2D>(true)) {
        SCOPED_TRACE(light->gameObject().Name());
        EXPECT_NE(light->sprite, placeholder);
        EXPECT_LT(light->sortingOrder, kLowestFieldOrder);
    }
    for (auto* effect : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        EXPECT_NE(effect->sprite, placeholder);
        EXPECT_LT(effect->sortingOrder, kLowestFieldOrder);
    }
    // The pieces named here other than the squares make nine, so a count above nine needs at least
    // one checker square.
    EXPECT_GT(pictures, 9);  // sky, four clouds, hills, ground, tree, cave and the checker's squares
    // The message is evaluated only on failure, when problems is not empty, so front() has an
    // element to return.
    EXPECT_TRUE(problems.empty()) << problems.front();  // no missing sprite, rig or animated part
}

TEST_F(BackdropTest, TheCheckerCoversEveryOtherSquareOfTheGrid) {
    const std::vector<engine::Transform*>& squares = made.checkerBoard->transform().Children();
    // The grid is 9 × 5. With the corners included, the even squares number 23 and the odd ones
    // 22.
    EXPECT_EQ(squares.size(), 23u);  // 45 squares, the corners among them
    for (engine::Transform* t : squares) {
        engine::Vec3 at = t->Position();
        int column = static_cast<int>(at.x);
        int row = static_cast<int>(at.y);
        // The cast cuts off fractions, so comparing back proves the square sits on whole
        // coordinates: 2.5 would become 2 and fail.
        EXPECT_EQ(at.x, static_cast<float>(column));
        EXPECT_EQ(at.y, static_cast<float>(row));
        EXPECT_TRUE(column >= 1 && column <= 9 && row >= 1 && row <= 5);
        // Corner (1, 1) has the even sum 2, so every square must have an even sum.
        EXPECT_EQ((column + row) % 2, 0);
    }
}

TEST_F(BackdropTest, NightFallsInThreeSecondsAndDawnUndoesIt) {
    EXPECT_EQ(Tint(), engine::Color::White());
    EXPECT_EQ(Intensity("Cave Fire"), 0);
    EXPECT_FALSE(Light("Fireflies").ActiveSelf());

    SetNight(true);
    // 90 frames are 1.5 s of the 3. Red goes from 1 down to 0.36, so it must lie in between by
    // now.
    engine.Run(90);  // half-way: darker, not yet night
    EXPECT_LT(Tint().r, 1);
    EXPECT_GT(Tint().r, 0.5f);
    // 190 frames in all, about 3.17 s, so the fade has ended and the final colours can be compared
    // closely.
    engine.Run(100);  // past 3 s
    EXPECT_NEAR(Tint().r, 0.36f, 1e-3f);
    EXPECT_NEAR(Tint().g, 0.42f, 1e-3f);
    EXPECT_NEAR(Tint().b, 0.70f, 1e-3f);
    for (const char* light : {"Moon", "Moon Halo", "Cave Fire", "Torch"}) EXPECT_GT(Intensity(light), 0.5f) << light;
    EXPECT_TRUE(Light("Stars").ActiveSelf());
    EXPECT_TRUE(Light("Fireflies").ActiveSelf());

    SetNight(false);
    engine.Run(190);
    EXPECT_EQ(Tint(), engine::Color::White());
    // Exactly 0, not nearly: no faint glow may remain by day.
    for (const char* light : {"Moon", "Moon Halo", "Cave Fire", "Torch"}) EXPECT_EQ(Intensity(light), 0) << light;
    EXPECT_FALSE(Light("Stars").ActiveSelf());
    EXPECT_FALSE(Light("Fireflies").ActiveSelf());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace kivalor
