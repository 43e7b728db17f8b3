#pragma once
// A scene with a camera and the standard systems, and small builders for widgets, shared by the
// interface tests. The window is 1280 × 720 and canvases default to that reference size, so one
// canvas unit is one pixel unless a test says otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;

inline GameObject& MakeCanvas(Scene& s, const std::string& name = "Canvas", Vec2 reference = {1280, 720}) {
    GameObject& o = s.CreateObject(name);
    o.AddComponent<Canvas>().referenceResolution = reference;
    return o;
}

// A widget whose pivot (its centre) sits at a point of its parent measured from the parent's
// lower-left corner.
inline GameObject& MakeWidget(Scene& s, GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place({0, 0}, center, size);
    return o;
}

inline Image& MakeImage(Scene& s, GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    return MakeWidget(s, parent, name, center, size).AddComponent<Image>();
}

// A button with a face and a caption; every click adds one to *clicks.
inline Button& MakeButton(Scene& s, GameObject& parent, const std::string& name, Vec2 center, Vec2 size,
                          int* clicks = nullptr, const std::string& caption = {}) {
    GameObject& o = MakeWidget(s, parent, name, center, size);
    o.AddComponent<Image>();
    Button& b = o.AddComponent<Button>();
    if (clicks != nullptr) b.onClick.Add([clicks] { ++*clicks; });
    if (!caption.empty()) {
        GameObject& text = s.CreateObject(name + " text", &o);
        text.AddComponent<RectTransform>().Stretch();
        text.AddComponent<Label>().text = caption;
    }
    return b;
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(1280, 720); }
    void TearDown() override { Screen::SetSize(1280, 720); }

    Scene& Build(const std::function<void(Scene&)>& build) {
        return engine.LoadSceneNow(1, "ui", [&](Scene& s) {
            GameObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition({0, 0, -10});
            cam.AddComponent<Camera>();
            build(s);
        });
    }
    UiSystem& Ui() { return *engine.GetSystem<UiSystem>(); }

    void MoveTo(Vec2 p) {
        Input::FeedPointerPosition(p);
        engine.Step();
    }
    void Press(Vec2 p) {
        Input::FeedPointerPosition(p);
        Input::FeedMouseButton(Input::kLeft, true);
        engine.Step();
    }
    void Release(Vec2 p) {
        Input::FeedPointerPosition(p);
        Input::FeedMouseButton(Input::kLeft, false);
        engine.Step();
    }
    void Click(Vec2 p) {
        Press(p);
        Release(p);
    }
    void Wheel(Vec2 p, float steps) {
        Input::FeedPointerPosition(p);
        Input::FeedScroll(steps);
        engine.Step();
    }

    Engine engine;
};

}  // namespace uitest
