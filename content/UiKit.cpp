/*
 * Puts together the controls of the game's screens from engine components. Most helpers begin with
 * Widget, which creates and places an object, and Picture, which gives it an image; the larger
 * ones then add a control component, its inner parts and, for the pressable ones, an area wide
 * enough for a finger. The toolkit remembers nothing between calls: each call adds new objects to
 * the scene and returns a reference that the caller can adjust further. Children are added from
 * back to front, so the order of calls inside a helper decides what covers what.
 */
#include "content/UiKit.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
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

namespace {
// The button's face is drawn a little darker than white, so these come out near the palette's gold
// and sky once multiplied by it.
const Color kFaceCream = Color::FromBytes(255, 244, 220);
const Color kListChosen = Color(1, 0.82f, 0.34f, 0.7f);
// Where a ribbon's band lies in its picture (the tails take the ends, the fold the bottom).
constexpr Vec2 kRibbonTextFrom{0.18f, 0.26f};
// Both corners are fractions of the ribbon's size: on one of 1000 × 200 the words get 640 × 128,
// however the ribbon is stretched.
constexpr Vec2 kRibbonTextTo{0.82f, 0.9f};
constexpr Vec2 kLogoBanner{1200, 420};
constexpr Vec2 kLogoWing{360, 300};
// The wing's fixed point, near its inner lower end. Position and mirroring both work from here,
// which is why the two wings can share one picture and one offset.
constexpr Vec2 kLogoWingPivot{0.9f, 0.2f};
constexpr float kLogoWingX = 430;
constexpr float kLogoWingY = 40;
// The middle of the banner's arched band, where the name is written.
constexpr Vec2 kLogoNameAt{0, -62};
constexpr float kLogoNameSize = 230;
const Color kLogoGold = Color::FromBytes(255, 214, 87);
}  // namespace

const Color UiKit::kInk = Color::FromBytes(58, 40, 56);
const Color UiKit::kLightInk = Color::FromBytes(255, 244, 220);
const Color UiKit::kAccent = Color::FromBytes(222, 118, 46);
const Color UiKit::kCalm = Color::FromBytes(92, 128, 170);
const Color UiKit::kGold = Color::FromBytes(255, 212, 90);
const Color UiKit::kSky = Color::FromBytes(160, 216, 246);
const Color UiKit::kTitle = Color::FromBytes(168, 50, 43);
const Color UiKit::kTrack = Color::FromBytes(226, 204, 170);
const Color UiKit::kShade = Color(0.05f, 0.04f, 0.08f, 0.6f);

GameObject& UiKit::ScreenCanvas(Scene& s, const std::string& name, int order, GameObject* parent) {
    GameObject& root = s.CreateObject(name, parent);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = kReference;
    // Weighs width and height equally. On a 740 × 360 screen the ratios to the reference are 0.385
    // and 0.333, which blend to about 0.36, so the 140 units of kFingertip come to about 50
    // pixels.
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = order;
    return root;
}

GameObject& UiKit::Widget(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                          Vec2 pivot) {
    GameObject& o = s.CreateObject(name, &parent);
    // The position counts from the anchor point, with y upwards: anchor {0.5, 1} and position {0,
    // -200} put the pivot 200 units below the middle of the parent's top edge.
    o.AddComponent<engine::RectTransform>().Place(anchor, position, size, pivot);
    return o;
}

GameObject& UiKit::Cover(Scene& s, GameObject& parent, const std::string& name, float margin) {
    GameObject& o = s.CreateObject(name, &parent);
    // Follows the parent when that is resized, unlike Widget, whose size is fixed.
    o.AddComponent<engine::RectTransform>().Stretch(margin, margin, margin, margin);
    return o;
}

// Adds an Image and returns it whether or not the sprite was found, so callers can chain on the
// result. A second call on the same object adds a second Image instead of changing the first.
engine::Image& UiKit::Picture(GameObject& on, const std::string& sprite, Color color) {
    auto& image = on.AddComponent<engine::Image>();
    image.color = color;
    if (!sprite.empty()) {
        if (const engine::Sprite* found = engine::Sprites::Find(sprite)) {
            image.sprite = found;
            // Slicing keeps the corners in shape while the middle stretches, so one panel or
            // button picture serves many sizes. It depends on the border stored with the sprite:
            // without one, the whole picture is stretched.
            image.type = found->border.IsZero() ? engine::Image::Type::Simple : engine::Image::Type::Sliced;
        } else {
            // The first argument is the key for warning once, so each missing sprite is reported a
            // single time, however many widgets ask for it.
            engine::Log::WarningOnce("interface sprite " + sprite, "interface: the atlas has no sprite '" + sprite +
                                                                       "' (art/" + sprite +
                                                                       ".svg); drawn as a plain rectangle");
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

// Makes ten labels with the same words: a shadow, eight outline copies and the fill. The returned
// label is the fill alone, so changing its text later leaves the old words in the other nine;
// build the title anew for new words.
engine::Label& UiKit::OutlinedText(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                   Vec2 size, const std::string& text, float fontSize, Color fill, float outline) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    Color shadow = kInk;
    shadow.a = 0.35f;
    Text(s, o, name + " Shadow", kCentre, {0, -2.2f * outline}, size, text, fontSize, engine::TextAnchor::MiddleCenter,
         shadow);
    // Eight copies around the letters make the outline round enough at any size.
    const Vec2 around[] = {{1, 0},  {0.7f, 0.7f},   {0, 1},  {-0.7f, 0.7f},
                           {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
    // The diagonals use 0.7, close to 1/√2, so all eight copies lie at nearly the same distance:
    // with an outline of 9 the straight ones are 9 away and the diagonal ones about 8.9.
    for (Vec2 at : around) {
        Text(s, o, name + " Outline", kCentre, {at.x * outline, at.y * outline}, size, text, fontSize,
             engine::TextAnchor::MiddleCenter, kInk);
    }
    return Text(s, o, name + " Fill", kCentre, {0, 0}, size, text, fontSize, engine::TextAnchor::MiddleCenter, fill);
}

engine::Label& UiKit::Ribbon(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                             Vec2 size, const std::string& key, TranslatedLabel::Rule rule, float fontSize) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    // The ribbon is decoration and must not catch presses meant for what lies behind it.
    Picture(o, "campaign/ribbon", Color::White()).raycastTarget = false;
    // Shadow and title come from the same lambda, so that they differ just in offset and colour.
    auto words = [&](const std::string& part, Vec2 offset, Color color) -> engine::Label& {
        GameObject& text = s.CreateObject(name + part, &o);
        auto& rect = text.AddComponent<engine::RectTransform>();
        rect.anchorMin = kRibbonTextFrom;
        rect.anchorMax = kRibbonTextTo;
        // With no extra size the rectangle is exactly the part between the two anchors.
        rect.sizeDelta = {0, 0};
        rect.anchoredPosition = offset;
        auto& label = text.AddComponent<engine::Label>();
        label.text = key;
        label.fontSize = fontSize;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.color = color;
        // Both copies get their own translator; without it the shadow would keep the bare key
        // while the title changes.
        text.AddComponent<TranslatedLabel>(key, rule);
        return label;
    };
    Color shadow = kInk;
    shadow.a = 0.5f;
    // The shadow's drop grows with the letters: at a font size of 50 it is 3 units. It is made
    // first so that the title covers it.
    words(" Shadow", {0, -fontSize * 0.06f}, shadow);
    return words(" Text", {0, 0}, kLightInk);
}

GameObject& UiKit::Logo(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position) {
    GameObject& logo = Widget(s, parent, name, anchor, position, kLogoSize);
    for (const char* side : {"Wing Left", "Wing Right"}) {
        // The character after "Wing " tells the sides apart, so renaming the wings breaks this
        // test.
        const bool right = side[5] == 'R';
        GameObject& wing =
            Widget(s, logo, side, kCentre, {right ? kLogoWingX : -kLogoWingX, kLogoWingY}, kLogoWing, kLogoWingPivot);
        // Mirrors about the pivot. The left wing spans x from -754 to -394, the right one 394 to
        // 754; the banner, 1200 wide, is made after them and covers their inner ends.
        if (right) wing.transform().SetLocalScale({-1, 1, 1});
        Picture(wing, "campaign/title_wing", Color::White()).raycastTarget = false;
    }
    Picture(Widget(s, logo, "Banner", kCentre, {0, 0}, kLogoBanner), "campaign/title_banner", Color::White())
        .raycastTarget = false;
    OutlinedText(s, logo, "Name", kCentre, kLogoNameAt, {kLogoBanner.x, 300}, "Kivalor", kLogoNameSize, kLogoGold, 9);
    return logo;
}

engine::Label& UiKit::Caption(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                              Vec2 size, const std::string& key, TranslatedLabel::Rule rule, float fontSize,
                              engine::TextAnchor alignment, Color color) {
    engine::Label& label = Text(s, parent, name, anchor, position, size, key, fontSize, alignment, color);
    // Until the translator sets the words, the label holds the key itself.
    label.gameObject().AddComponent<TranslatedLabel>(key, rule);
    return label;
}

engine::Button& UiKit::TextButton(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                  Vec2 size, const std::string& caption, float fontSize, Color face,
                                  std::function<void()> onClick) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    Picture(o, "campaign/button", face);
    auto& button = o.AddComponent<engine::Button>();
    // An empty function is not added, because calling one throws. Such a button still presses, and
    // its maker can add a listener afterwards.
    if (onClick) button.onClick.Add(std::move(onClick));
    // The caption sits on the face, above the lip.
    GameObject& text = s.CreateObject(name + " Caption", &o);
    text.AddComponent<engine::RectTransform>().Stretch(8, 12, 8, 4);
    auto& label = text.AddComponent<engine::Label>();
    label.text = caption;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = kInk;
    FingertipArea(s, o, size);
    return button;
}

void UiKit::FingertipArea(Scene& s, GameObject& control, Vec2 size) {
    // Also keeps the sums below from treating a missing size as a tiny control and adding a margin
    // of 70 or more.
    if (size.x <= 0 || size.y <= 0) return;  // laid out in fractions of a window: its maker knows its size
    // Half of what is missing goes on each side, and never less than 0, so large controls are not
    // narrowed. A button of 280 × 110 gets x = 0 and y = 15, which makes 280 × 140; a check box of
    // 60 gets 40 all round.
    const float x = std::max(0.0f, (kFingertip - size.x) / 2);
    const float y = std::max(0.0f, (kFingertip - size.y) / 2);
    if (x == 0 && y == 0) return;
    GameObject& area = s.CreateObject(control.Name() + " Touch", &control);
    // Negative margins push the edges outwards, beyond the control.
    area.AddComponent<engine::RectTransform>().Stretch(-x, -y, -x, -y);
    // Fully clear, yet still a target for presses, which is its whole purpose: raycastTarget must
    // stay on here, unlike on the ribbon and the logo.
    Picture(area, "", Color(0, 0, 0, 0));
}

engine::Button& UiKit::TranslatedButton(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor,
                                        Vec2 position, Vec2 size, const std::string& key, TranslatedLabel::Rule rule,
                                        float fontSize, Color face, std::function<void()> onClick) {
    engine::Button& button =
        TextButton(s, parent, name, anchor, position, size, key, fontSize, face, std::move(onClick));
    // The caption is the one label TextButton creates, so the search finds it. A second label
    // added there ahead of the caption would be translated in its place.
    if (auto* label = button.GetComponentInChildren<engine::Label>())
        label->gameObject().AddComponent<TranslatedLabel>(key, rule);
    return button;
}

engine::Slider& UiKit::VolumeSlider(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                    Vec2 size, float value) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    Picture(o, "campaign/track", kTrack);
    auto& slider = o.AddComponent<engine::Slider>();
    GameObject& fill = s.CreateObject(name + " Fill", &o);
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    // Starts out over the whole groove; the slider takes charge of it once it is assigned as
    // fillRect.
    fillRect.Stretch(0, 0, 0, 0);
    Picture(fill, "campaign/track", kGold);
    GameObject& handle = s.CreateObject(name + " Handle", &o);
    auto& handleRect = handle.AddComponent<engine::RectTransform>();
    // Round and larger than the groove: a slider 40 high gets a knob of 68 × 68.
    handleRect.Place({0, 0.5f}, {0, 0}, {size.y * 1.7f, size.y * 1.7f});
    Picture(handle, "campaign/knob", Color::White());
    slider.fillRect = fillRect;
    slider.handleRect = handleRect;
    // Set after the fill and the handle are assigned, so that the first value can place them, and
    // without notifying, so that building a screen does not count as the player moving the slider.
    slider.SetValueWithoutNotify(value);
    FingertipArea(s, o, size);
    return slider;
}

engine::Toggle& UiKit::CheckBox(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                float side) {
    GameObject& o = Widget(s, parent, name, anchor, position, {side, side});
    Picture(o, "campaign/button", kFaceCream);
    auto& toggle = o.AddComponent<engine::Toggle>();
    // The tick reaches a little over the box's edges: at a side of 100 it is 8 larger all round,
    // so 116 × 116.
    GameObject& check = Cover(s, o, name + " Check", -side * 0.08f);
    toggle.checkmark = Picture(check, "campaign/tick", Color::White());
    FingertipArea(s, o, {side, side});
    return toggle;
}

// Makes the closed control and the look of its list, but adds no options; filling them in is up to
// the caller.
engine::Dropdown& UiKit::Choice(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                Vec2 size) {
    GameObject& o = Widget(s, parent, name, anchor, position, size);
    Picture(o, "campaign/button", kSky);
    auto& dropdown = o.AddComponent<engine::Dropdown>();
    // The opened rows are pressed too, so they get at least a fingertip's height: a control 80
    // high opens rows of 140, with the text still at 40.
    dropdown.itemHeight = std::max(size.y, kFingertip);
    dropdown.fontSize = size.y * 0.5f;
    dropdown.listColor = kFaceCream;
    dropdown.chosenItemColor = kListChosen;
    dropdown.textColor = kInk;
    GameObject& chosen = s.CreateObject(name + " Chosen", &o);
    chosen.AddComponent<engine::RectTransform>().Stretch(8, 12, 8, 4);
    auto& label = chosen.AddComponent<engine::Label>();
    label.fontSize = size.y * 0.5f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = kInk;
    // The label is left without words here and handed to the drop-down as the place for the chosen
    // option's text.
    dropdown.captionText = label;
    FingertipArea(s, o, size);
    return dropdown;
}

}  // namespace kivalor
