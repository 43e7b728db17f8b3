/*
 * Builds two independent canvases and the widgets on them, leaving all the objects in the scene.
 * Widget() makes a placed object and Text() puts a label on one; Captions() and Panel() call them
 * with positions in the parent's own units. Panel() then wires each control to the child objects
 * that show its state, and gives the button a callback that rewrites a label.
 */
#include "content/ShowcaseInterface.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::Scene;
using engine::TextAnchor;
using engine::Vec2;

const Color kInk = Color::FromBytes(250, 240, 214);
const Color kButton = Color::FromBytes(214, 120, 48);
const Color kTrack = Color::FromBytes(70, 78, 110);

// A widget whose centre sits at a point of its parent, measured from the parent's lower-left.
GameObject& Widget(Scene& s, GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place({0, 0}, center, size);
    return o;
}

// Hands the label back so that a caller can go on using it, as Panel() does for the click count
// and the drop-down's caption.
Label& Text(Scene& s, GameObject& parent, const std::string& name, Vec2 center, Vec2 size, const std::string& text,
            float fontSize, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto& label = Widget(s, parent, name, center, size).AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = kInk;
    return label;
}

void Captions(Scene& s) {
    // One world canvas along the egg row: 1 canvas unit = 0.01 world units.
    GameObject& row = s.CreateObject("Effect captions");
    row.transform().SetPosition({0, 0.78f, 0});
    row.transform().SetLocalScale({0.01f, 0.01f, 1});
    auto& canvas = row.AddComponent<engine::Canvas>();
    canvas.mode = engine::Canvas::Mode::World;
    // At the row's scale of 0.01 this covers 12 × 0.4 world units.
    canvas.worldSize = {1200, 40};
    canvas.sortingOrder = 40;
    const char* names[] = {"plain", "hue 60", "hue 180", "glow", "frozen", "shine", "additive"};
    // Caption i sits 150 + 150 · i units from the left edge. Measured from the canvas's middle at
    // 600, the first is at -450 and the last at 450, or -4.5 and 4.5 world units: the x positions
    // of the eggs in BuildEffectRow(). The names must therefore keep the order, number and spacing
    // of the effects there.
    for (int i = 0; i < 7; ++i) {
        Text(s, row, std::string("Caption ") + names[i], {150.0f + 150.0f * i, 20}, {150, 40}, names[i], 24,
             TextAnchor::MiddleCenter);
    }
}

void Panel(Scene& s) {
    GameObject& root = s.CreateObject("Interface");
    root.AddComponent<engine::Canvas>().referenceResolution = {1280, 720};
    GameObject& panel = s.CreateObject("Panel", &root);
    // Placed from the window's centre so it stays inside the 16:9 view for windows from 4:3 to
    // phone-wide: the window tests expect the bands around the view to stay black.
    panel.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {120, -225}, {840, 184});
    panel.AddComponent<engine::Image>().color = Color(0, 0, 0, 0.45f);

    // 420 is half the panel's width of 840, which centres the title; its box spans 142 to 178 in a
    // panel 184 high.
    Text(s, panel, "Title", {420, 160}, {800, 36}, "Kivalor — engine showcase · vitrine do motor", 26,
         TextAnchor::MiddleCenter);
    Text(s, panel, "English", {235, 118}, {430, 36}, "Baby dragons defend the queen's cave!", 20);
    Text(s, panel, "Português", {235, 84}, {430, 36}, "Dragõezinhos na caverna: ação, coração!", 20);
    // The callback below writes the whole text anew, so the wording here and there must stay the
    // same.
    Label& count = Text(s, panel, "Count", {235, 44}, {430, 36}, "Ovos chocados: 0", 22);

    // A button that counts its clicks into the label above.
    GameObject& hatch = Widget(s, panel, "Hatch", {560, 112}, {180, 48});
    hatch.AddComponent<engine::Image>().color = kButton;
    auto& button = hatch.AddComponent<engine::Button>();
    GameObject& caption = s.CreateObject("Hatch caption", &hatch);
    // Stretched over the button, so the caption needs no size of its own and follows the button's.
    caption.AddComponent<RectTransform>().Stretch();
    auto& captionLabel = caption.AddComponent<Label>();
    captionLabel.text = "Chocar · Hatch";
    captionLabel.fontSize = 22;
    captionLabel.alignment = TextAnchor::MiddleCenter;
    captionLabel.color = Color::White();
    // A handle and not a reference, because the callback stays with the button and has to be able
    // to find the label gone.
    engine::Handle<Label> countLabel = count;
    // Copies of the callback share this one count. The lambda isn't mutable, so an int captured by
    // value couldn't be incremented inside it.
    auto clicks = std::make_shared<int>(0);
    button.onClick.Add([countLabel, clicks] {
        // Incremented before it is shown, so the first click reads 1. Without the label the count
        // stands still too.
        if (countLabel) countLabel->text = "Ovos chocados: " + std::to_string(++*clicks);
    });

    // A slider with its fill and handle.
    GameObject& sliderObject = Widget(s, panel, "Volume", {560, 56}, {180, 20});
    sliderObject.AddComponent<engine::Image>().color = kTrack;
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    GameObject& fill = s.CreateObject("Fill", &sliderObject);
    auto& fillRect = fill.AddComponent<RectTransform>();
    fillRect.Stretch();
    fill.AddComponent<engine::Image>().color = kButton;
    GameObject& handle = s.CreateObject("Handle", &sliderObject);
    auto& handleRect = handle.AddComponent<RectTransform>();
    // Anchored to the middle of the track's left edge; at 30 high on a track of 20 it stands out 5
    // units above and below.
    handleRect.Place({0, 0.5f}, {0, 0}, {18, 30});
    handle.AddComponent<engine::Image>().color = kInk;
    slider.fillRect = fillRect;
    slider.handleRect = handleRect;
    slider.SetValueWithoutNotify(0.7f);

    // A toggle with its checkmark, and a drop-down of the two languages.
    GameObject& toggleObject = Widget(s, panel, "Sound", {710, 112}, {34, 34});
    toggleObject.AddComponent<engine::Image>().color = kTrack;
    auto& toggle = toggleObject.AddComponent<engine::Toggle>();
    // (17, 17) is the middle of the 34 × 34 box, which leaves a rim of 7 units around the mark.
    GameObject& check = Widget(s, toggleObject, "Checkmark", {17, 17}, {20, 20});
    auto& checkImage = check.AddComponent<engine::Image>();
    checkImage.color = kButton;
    toggle.checkmark = checkImage;
    toggle.SetIsOnWithoutNotify(true);
    // The box runs from 732 to 832: 5 units right of the toggle's edge at 727, and still inside
    // the panel.
    Text(s, panel, "Sound caption", {782, 112}, {100, 34}, "Som", 20);

    GameObject& language = Widget(s, panel, "Language", {745, 56}, {150, 40});
    language.AddComponent<engine::Image>().color = kTrack;
    auto& dropdown = language.AddComponent<engine::Dropdown>();
    dropdown.options = {"English", "Português"};
    Label& chosen = Text(s, language, "Chosen", {75, 20}, {140, 40}, "", 20, TextAnchor::MiddleCenter);
    dropdown.captionText = chosen;
    // Index 1 is "Português", the second of the options filled in above.
    dropdown.SetValueWithoutNotify(1);
}
}  // namespace

void BuildShowcaseInterface(Scene& scene) {
    Captions(scene);
    Panel(scene);
}

}  // namespace kivalor
