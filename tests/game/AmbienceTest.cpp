// The battlefield's ambience: the fixed 16:9 picture on any screen shape and the drifting clouds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "diagnostics/CameraForceAspectRatio.h"
#include "diagnostics/Clouds.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Scene;
using engine::Screen;
using kivalor::CameraForceAspectRatio;
using kivalor::Clouds;
using kivalor::GameSettings;

// Sets the screen size for one test and puts the usual one back after it.
class ScreenSize {
public:
    // The old size is read in the initializers, before the body changes it.
    ScreenSize(int width, int height) : oldWidth(Screen::Width()), oldHeight(Screen::Height()) {
        Screen::SetSize(width, height);
    }
    ~ScreenSize() { Screen::SetSize(oldWidth, oldHeight); }
    // Not copyable, since each copy's destructor would set the screen size once more.
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    int oldWidth;
    int oldHeight;
};

// The shape of the picture a viewport gives on a screen, in pixels.
float PictureAspect(const Rect& v, int w, int h) {
    // The viewport is in fractions of the screen, so each side is scaled to pixels first. On 1024
    // × 768 a viewport of 1 × 0.75 gives 1024 / 576, which is 16:9.
    return (v.width * static_cast<float>(w)) / (v.height * static_cast<float>(h));
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
    bool bandsAboveAndBelow;
    bool bandsAtSides;
};

TEST(CameraForceAspectRatio, KeepsTheSixteenByNinePictureCentredOnEveryScreenShape) {
    const ScreenCase cases[] = {
        {"4:3 monitor", 1024, 768, true, false},  {"21:9 monitor", 2560, 1080, false, true},
        {"16:9 window", 1280, 720, false, false}, {"phone on its side", 844, 390, false, true},
        {"phone upright", 390, 844, true, false}, {"one pixel high", 1600, 1, false, true},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A screen narrower than 16:9 keeps its full width and loses height, a wider one the
        // reverse. 2560 × 1080 is about 2.37:1, so the width becomes 1.778 / 2.370 = 0.75.
        Rect v = CameraForceAspectRatio::ViewportFor(c.width, c.height);
        EXPECT_NEAR(PictureAspect(v, c.width, c.height), 16.0f / 9.0f, 1e-3f);
        EXPECT_NEAR(v.x + v.width / 2, 0.5f, 1e-6f);  // centred
        EXPECT_NEAR(v.y + v.height / 2, 0.5f, 1e-6f);
        // The side without bands must be exactly 1: a rounding slip to 0.9999 would count as a
        // band and fail here.
        EXPECT_EQ(v.height < 1, c.bandsAboveAndBelow);
        EXPECT_EQ(v.width < 1, c.bandsAtSides);
        EXPECT_TRUE(v.width <= 1 && v.height <= 1 && v.x >= 0 && v.y >= 0);
    }
}

TEST(CameraForceAspectRatio, ScreensOfNoSizeOrBadAspectsGetTheWholeScreen) {
    const struct {
        int width;
        int height;
        float aspect;
    } cases[] = {{0, 0, 1.7777778f}, {1280, 0, 1.7777778f}, {-5, 720, 1.7777778f}, {1280, 720, 0},
                 {1280, 720, -2},    {1280, 720, NAN},      {1280, 720, INFINITY}};
    for (const auto& c : cases) {
        // Each row spoils one input: a size that is zero or negative, or an aspect that is zero,
        // negative, NaN or infinite. The exact comparisons also catch a NaN in the result, because
        // NaN equals nothing.
        Rect v = CameraForceAspectRatio::ViewportFor(c.width, c.height, c.aspect);
        EXPECT_EQ(v.x, 0);
        EXPECT_EQ(v.y, 0);
        EXPECT_EQ(v.width, 1);
        EXPECT_EQ(v.height, 1);
    }
}

TEST(CameraForceAspectRatio, ShapesTheCameraWhenCreatedAndAgainWhenTheScreenChanges) {
    // Declared before the engine, so the 4:3 size is in force when the camera is created and the
    // old size returns only after the engine is gone.
    ScreenSize screen(1024, 768);
    engine::Engine engine;
    Camera* camera = nullptr;
    engine.LoadSceneNow(1, "letterbox", [&](Scene& s) {
        engine::GameObject& rig = s.CreateObject("Main Camera");
        rig.SetTag("MainCamera");
        camera = &rig.AddComponent<Camera>();
        // The test leaves mainCamera unset here, so the component has to find the camera by
        // itself.
        rig.AddComponent<CameraForceAspectRatio>();
    });
    // At creation, before any frame: bands above and below.
    EXPECT_FLOAT_EQ(camera->viewport.height, 0.75f);
    // The free quarter of the height is split evenly: (1 - 0.75) / 2 = 0.125.
    EXPECT_FLOAT_EQ(camera->viewport.y, 0.125f);
    EXPECT_NEAR(camera->Aspect(), 16.0f / 9.0f, 1e-3f);

    Screen::SetSize(2560, 1080);  // the window is dragged wide
    engine.Step();
    EXPECT_FLOAT_EQ(camera->viewport.height, 1);
    EXPECT_LT(camera->viewport.width, 1);
    EXPECT_NEAR(camera->Aspect(), 16.0f / 9.0f, 1e-3f);

    Screen::SetSize(1920, 1080);  // and back to 16:9: the whole screen again
    engine.Step();
    EXPECT_FLOAT_EQ(camera->viewport.width, 1);
    EXPECT_FLOAT_EQ(camera->viewport.height, 1);
}

TEST(CameraForceAspectRatio, ShapesTheCameraItIsGivenRatherThanTheMainOne) {
    ScreenSize screen(1024, 768);
    engine::Engine engine;
    Camera* main = nullptr;
    Camera* other = nullptr;
    engine.LoadSceneNow(1, "two cameras", [&](Scene& s) {
        engine::GameObject& m = s.CreateObject("Main Camera");
        m.SetTag("MainCamera");
        main = &m.AddComponent<Camera>();
        other = &s.CreateObject("Interface Camera").AddComponent<Camera>();
        auto& fit = s.CreateObject("Letterbox").AddComponent<CameraForceAspectRatio>();
        // Set only after AddComponent has returned, which is why the test needs a frame before it
        // looks.
        fit.mainCamera = other;
    });
    engine.Step();  // created before its camera was set: it takes the given one from the next frame
    EXPECT_FLOAT_EQ(other->viewport.height, 0.75f);
    // On this 4:3 screen a fitted camera would read 0.75, so 1 shows that the main camera is not
    // letterboxed.
    EXPECT_FLOAT_EQ(main->viewport.height, 1);
}

// A scene with the battlefield's camera (showing x -0.5..11.5, y 0..6.75) and one cloud whose sprite
// is 2 × 1 units, drawn at the given order.
class CloudsTest : public ::testing::Test {
protected:
    // Renderers hold a pointer to this sprite, so it is static and outlives every scene that Build
    // loads. 200 × 100 pixels at 100 per unit give the 2 × 1 size.
    static const engine::Sprite& CloudSprite() {
        static engine::Sprite s = engine::Sprite::Create(0, {0, 0, 200, 100}, {0.5f, 0.5f}, 100, "test cloud");
        return s;
    }

    // May be called again within a test: each call loads a fresh scene and points cloud at the new
    // object, so older pointers must not be kept.
    void Build(float speed, int order) {
        engine.LoadSceneNow(1, "sky", [&](Scene& s) {
            engine::GameObject& rig = s.CreateObject("Main Camera");
            rig.SetTag("MainCamera");
            rig.transform().SetPosition({5.5f, 3.375f, -10});
            rig.AddComponent<Camera>();
            engine::GameObject& o = s.CreateObject("Cloud");
            o.AddComponent<engine::SpriteRenderer>(&CloudSprite()).sortingOrder = order;
            cloud = &o.AddComponent<Clouds>();
            // Speed and drawing order are set while the scene is being built, before the first
            // frame runs.
            cloud->speed = speed;
        });
        engine.Step();  // the first frame measures the sky
    }
    engine::Vec3 At() const { return cloud->transform().Position(); }

    // Must stay above engine: members are built in order and destroyed in reverse, so the 16:9
    // size holds for the engine's whole life.
    ScreenSize screen{1280, 720};
    engine::Engine engine;
    Clouds* cloud = nullptr;
};

TEST_F(CloudsTest, StartsSomewhereInTheSkyAboveTheFloor) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::Seed(seed);
        Build(30, -90);
        // The bounds let a cloud leave the picture fully before it wraps: half its width of 2 is
        // added outside each edge, -0.5 - 1 and 11.5 + 1. Vertically, half its height of 1 keeps
        // it wholly inside.
        EXPECT_FLOAT_EQ(cloud->xMin, -1.5f);  // left edge - w/2
        EXPECT_FLOAT_EQ(cloud->xMax, 12.5f);  // right edge + w/2
        EXPECT_FLOAT_EQ(cloud->yMin, 4.25f);  // 3.75 + h/2
        EXPECT_FLOAT_EQ(cloud->yMax, 6.25f);  // top edge - h/2
        EXPECT_EQ(cloud->sort, -90);
        // The slack covers the first frame's drift: a third of a unit a second is about 0.0056 in
        // one frame of 1/60 s.
        EXPECT_GE(At().x, cloud->xMin - 0.01f);
        EXPECT_LE(At().x, cloud->xMax);
        EXPECT_GE(At().y, cloud->yMin);
        EXPECT_LE(At().y, cloud->yMax);
    }
}

TEST_F(CloudsTest, LeavingOnTheLeftItComesBackOnTheRightAtANewHeight) {
    engine::Random::Seed(11);
    Build(30, -90);  // 30 / -90: a third of a unit a second to the left
    std::set<float> heights;
    for (int pass = 0; pass < 4; ++pass) {
        // Only 0.001 inside the edge, less than one frame's drift, so the next step wraps the
        // cloud. The odd z of 2 shows that wrapping puts z back to 0.
        cloud->transform().SetPosition({cloud->xMin + 0.001f, At().y, 2});
        heights.insert(At().y);
        engine.Step();
        EXPECT_FLOAT_EQ(At().x, cloud->xMax);
        EXPECT_EQ(At().z, 0);
        EXPECT_GE(At().y, cloud->yMin);
        EXPECT_LE(At().y, cloud->yMax);
        heights.insert(At().y);
    }
    // Each pass leaves at the height the one before came back at, so the set can hold five values:
    // the start and four returns. More than four means all five differ.
    EXPECT_GT(heights.size(), 4u);  // the heights it came back at are not all the one it left at
}

TEST_F(CloudsTest, DriftsAtSpeedOverItsDrawingOrderEitherWay) {
    // The rate is speed divided by order, and its sign gives the direction: 30 / -120 = -0.25, 1 /
    // 10 = 0.1.
    const struct {
        const char* name;
        float speed;
        int order;
        float unitsPerSecond;
    } cases[] = {
        {"behind the field, to the left", 30, -90, -1.0f / 3.0f},
        {"further back, slower", 30, -120, -0.25f},
        {"order 0 counts as 1", -2, 0, -2},
        {"to the right", 1, 10, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.speed, c.order);
        // Mid-sky, so that even the fastest case, 2 units in the second, stays clear of the edges
        // and does not wrap.
        cloud->transform().SetPosition({5, 5, 0});
        // Sixty frames make one second, so the distance covered equals the rate.
        engine.Run(60);
        EXPECT_NEAR(At().x - 5, c.unitsPerSecond, 1e-3f);
        EXPECT_FLOAT_EQ(At().y, 5);
    }
}

TEST_F(CloudsTest, DriftingRightItComesBackOnTheLeft) {
    Build(1, 10);
    // At 0.1 units a second one frame covers about 0.0017, just enough to cross the last 0.001.
    cloud->transform().SetPosition({cloud->xMax - 0.001f, 5, 0});
    engine.Step();
    EXPECT_FLOAT_EQ(At().x, cloud->xMin);
}

// Reduced motion holds the cloud where it first appeared, while its unseen drift still draws its new
// heights from the game's chance at the moments a drifting cloud would: the chance afterwards is the
// same either way.
TEST_F(CloudsTest, WithReducedMotionItHoldsStillAndTheGamesChanceRunsAsIfItDrifted) {
    float nextChance[2] = {0, 0};
    for (bool still : {false, true}) {
        SCOPED_TRACE(still ? "reduced motion" : "drifting");
        GameSettings::ResetToInitialValues();
        GameSettings::SetReducedMotion(still);
        engine::Random::Seed(5);
        Build(-300, -30);  // ten units a second to the right: a wrap every second or so
        const engine::Vec3 first = At();
        engine.Run(300);
        if (still) {
            EXPECT_EQ(At(), first);
        } else {
            EXPECT_NE(At().x, first.x);
        }
        nextChance[still ? 1 : 0] = engine::Random::Value();
    }
    GameSettings::ResetToInitialValues();
    EXPECT_EQ(nextChance[0], nextChance[1]);
}

TEST(Clouds, WithoutACameraItWaitsAndThenTakesTheSkyOfTheCameraThatComes) {
    ScreenSize screen(1280, 720);
    engine::Engine engine;
    Clouds* cloud = nullptr;
    engine.LoadSceneNow(1, "no camera yet", [&](Scene& s) {
        cloud = &s.CreateObject("Cloud").AddComponent<Clouds>();
        cloud->transform().SetPosition({3, 4, 0});
    });
    engine.Run(3);
    EXPECT_EQ(cloud->transform().Position().x, 3);  // stays put, nothing is computed from nothing
    engine::GameObject& rig = Scene::Current()->CreateObject("Main Camera");
    rig.transform().SetPosition({5.5f, 3.375f, -10});
    // Unlike in Build, this camera gets no MainCamera tag, and the cloud must still find it.
    rig.AddComponent<Camera>();
    engine.Step();
    // With no sprite there is no half-width to add, so the bounds are the picture's own edges.
    EXPECT_FLOAT_EQ(cloud->xMin, -0.5f);  // a cloud with no sprite is a point
    EXPECT_FLOAT_EQ(cloud->xMax, 11.5f);
    EXPECT_TRUE(std::isfinite(cloud->transform().Position().x));
}

}  // namespace
