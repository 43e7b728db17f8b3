#pragma once
// What the drawing tests share: an engine with the render system and the headless recorder, a
// camera, sprites cut from a generated texture, and the log's errors collected.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextureRegistry.h"
#include "engine/backend/headless/HeadlessRenderer.h"

namespace rendertest {

// Collects error and warning messages while it lives (and keeps them off stderr).
class LogCapture {
public:
    LogCapture() {
        wasQuiet = engine::Log::Quiet();
        engine::Log::SetQuiet(true);
        id = engine::Log::AddListener([this](engine::LogKind kind, std::string_view message, std::string_view) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Warning) messages.emplace_back(message);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(id);
        engine::Log::SetQuiet(wasQuiet);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> messages;

private:
    int id = 0;
    bool wasQuiet = false;
};

class RenderFixture : public ::testing::Test {
protected:
    engine::Engine engine{engine::Engine::Bare{}};
    engine::RenderSystem& render = engine.AddSystem<engine::RenderSystem>();
    engine::HeadlessRenderer recorder;

    // A 64 × 64 texture, shared by every sprite of these tests like an atlas page.
    static engine::TextureId Page() {
        static engine::TextureId id = engine::TextureRegistry::Create(
            64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255), "test page");
        return id;
    }
    // A 32 × 16 px sprite (0.32 × 0.16 units at 100 px per unit) of the shared page.
    static const engine::Sprite& Chip() {
        static engine::Sprite s = engine::Sprite::Create(Page(), {0, 0, 32, 16}, {0.5f, 0.5f}, 100, "chip");
        return s;
    }

    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        render.SetBackend(&recorder);
    }

    // Builds a scene with a camera at the origin plus whatever build adds, and draws one frame.
    template <class Build>
    void Draw(Build build) {
        engine.LoadSceneNow(1, "render test", [&](engine::Scene& s) {
            s.CreateObject("camera").AddComponent<engine::Camera>();
            build(s);
        });
        engine.Step();
        engine.Render();
    }

    engine::SpriteRenderer& AddSprite(engine::Scene& s, const std::string& name, engine::Vec3 at, int order,
                                      engine::GameObject* parent = nullptr) {
        engine::GameObject& o = s.CreateObject(name, parent);
        o.transform().SetLocalPosition(at);
        auto& r = o.AddComponent<engine::SpriteRenderer>(&Chip());
        r.sortingOrder = order;
        return r;
    }

    const engine::DrawList& Frame() const { return recorder.LastFrame(); }
};

}  // namespace rendertest
