#include "content/UiKit.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace kivalor {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

const Color UiKit::kInk = Color::FromBytes(74, 44, 30);
const Color UiKit::kLightInk = Color::FromBytes(255, 250, 238);
const Color UiKit::kAccent = Color::FromBytes(222, 118, 46);
const Color UiKit::kCalm = Color::FromBytes(92, 128, 170);
const Color UiKit::kTrack = Color::FromBytes(120, 96, 80);
const Color UiKit::kShade = Color(0.05f, 0.04f, 0.08f, 0.6f);

GameObject& UiKit::ScreenCanvas(Scene& s, const std::string& name, int order, GameObject* parent) {
    GameObject& root = s.CreateObject(name, parent);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = kReference;
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = order;
    return root;
}

GameObject& UiKit::Widget(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                          Vec2 pivot) {
    GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Place(anchor, position, size, pivot);
    return o;
}

GameObject& UiKit::Cover(Scene& s, GameObject& parent, const std::string& name, float margin) {
    GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Stretch(margin, margin, margin, margin);
    return o;
}

engine::Image& UiKit::Picture(GameObject& on, const std::string& sprite, Color color) {
    auto& image = on.AddComponent<engine::Image>();
    image.color = color;
    if (!sprite.empty()) {
        if (const engine::Sprite* found = engine::Sprites::Find(sprite)) {
            image.sprite = found;
            image.type = found->border.IsZero() ? engine::Image::Type::Simple : engine::Image::Type::Sliced;
        }
    }
    return image;
}

engine::Image& UiKit::Panel(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                            Vec2 size) {
    return Picture(Widget(s, parent, name, anchor, position, size), "campaign/panel", Color::White());
}

engine::Label& UiKit::Text(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& text, float fontSize, engine::TextAnchor alignment, Color color) {
    auto& label = Widget(s, parent, name, anchor, position, size).AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

engine::Label& UiKit::Caption(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                              Vec2 size, const std::string& key, TranslatedLabel::Rule rule, float fontSize,
                              engine::TextAnchor alignment, Color color) {
    engine::Label& label = Text(s, parent, name, anchor, position, size, key, fontSize, alignment, color);
    label.gameObject().AddComponent<TranslatedLabel>(key, rule);
    return label;
}

engine::Button& UiKit::TextButton(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                  Vec2 size, const std::string& caption, float fontSize, Color face,
                                  std::function<void()> onClick) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    Picture(o, "campaign/button", face);
    auto& button = o.AddComponent<engine::Button>();
    if (onClick) button.onClick.Add(std::move(onClick));
    GameObject& text = Cover(s, o, name + " Caption", 6);
    auto& label = text.AddComponent<engine::Label>();
    label.text = caption;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = kLightInk;
    return button;
}

engine::Button& UiKit::TranslatedButton(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor,
                                        Vec2 position, Vec2 size, const std::string& key, TranslatedLabel::Rule rule,
                                        float fontSize, Color face, std::function<void()> onClick) {
    engine::Button& button =
        TextButton(s, parent, name, anchor, position, size, key, fontSize, face, std::move(onClick));
    if (auto* label = button.GetComponentInChildren<engine::Label>())
        label->gameObject().AddComponent<TranslatedLabel>(key, rule);
    return button;
}

engine::Slider& UiKit::VolumeSlider(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                    Vec2 size, float value) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    Picture(o, "campaign/button", kTrack);
    auto& slider = o.AddComponent<engine::Slider>();
    GameObject& fill = s.CreateObject(name + " Fill", &o);
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.Stretch(4, 4, 4, 4);
    Picture(fill, "campaign/button", kAccent);
    GameObject& handle = s.CreateObject(name + " Handle", &o);
    auto& handleRect = handle.AddComponent<engine::RectTransform>();
    handleRect.Place({0, 0.5f}, {0, 0}, {size.y * 1.5f, size.y * 1.5f});
    Picture(handle, "campaign/circle", kLightInk);
    slider.fillRect = fillRect;
    slider.handleRect = handleRect;
    slider.SetValueWithoutNotify(value);
    return slider;
}

engine::Toggle& UiKit::CheckBox(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                float side) {
    GameObject& o = Widget(s, parent, name, anchor, position, {side, side});
    Picture(o, "campaign/button", kTrack);
    auto& toggle = o.AddComponent<engine::Toggle>();
    GameObject& check = Cover(s, o, name + " Check", side * 0.2f);
    toggle.checkmark = Picture(check, "campaign/button", kAccent);
    return toggle;
}

engine::Dropdown& UiKit::Choice(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                Vec2 size) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    Picture(o, "campaign/button", kCalm);
    auto& dropdown = o.AddComponent<engine::Dropdown>();
    dropdown.itemHeight = size.y;
    dropdown.fontSize = size.y * 0.5f;
    GameObject& chosen = Cover(s, o, name + " Chosen", 6);
    auto& label = chosen.AddComponent<engine::Label>();
    label.fontSize = size.y * 0.5f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = kLightInk;
    dropdown.captionText = label;
    return dropdown;
}

}  // namespace kivalor
