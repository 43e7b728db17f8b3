#pragma once
// The pieces the campaign's screens are built of (screen canvases, panels, captions, buttons,
// sliders, check boxes, a drop-down), each placed on its parent by an anchor, a position and a size
// in canvas units of a 1920 × 1080 screen, in one house look.
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/ui/TextLayout.h"
#include "menus/TranslatedLabel.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Image;
class Label;
class Scene;
class Slider;
class Toggle;
}  // namespace engine

namespace kivalor {

class UiKit {
public:
    static constexpr engine::Vec2 kReference{1920, 1080};
    static constexpr engine::Vec2 kCentre{0.5f, 0.5f};
    // The least a control takes presses over, on each side: 50 CSS pixels on the smallest phone
    // held sideways the screens are laid out for (740 × 360), the width of a fingertip.
    static constexpr float kFingertip = 140;

    static const engine::Color kInk;       // outlines, and text on cream panels and gold faces
    static const engine::Color kLightInk;  // text on dark or red faces
    static const engine::Color kAccent;    // the battle's corner buttons
    static const engine::Color kCalm;      // the battle's second corner button
    static const engine::Color kGold;      // the menus' main buttons
    static const engine::Color kSky;       // the menus' second buttons
    static const engine::Color kTitle;     // a window's title on its cream card
    static const engine::Color kTrack;     // slider grooves, check boxes
    static const engine::Color kShade;     // the veil behind windows

    // A screen canvas at the reference size; higher orders draw over lower ones.
    static engine::GameObject& ScreenCanvas(engine::Scene& s, const std::string& name, int order,
                                            engine::GameObject* parent = nullptr);
    // An empty widget: anchored at a point of its parent, its pivot at position from there.
    static engine::GameObject& Widget(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                      engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                      engine::Vec2 pivot = kCentre);
    // A widget covering its parent, inset by margins (negative: beyond it).
    static engine::GameObject& Cover(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                     float margin = 0);
    // A picture from the atlas (sliced when it has a border), or a plain colour when sprite is empty.
    static engine::Image& Picture(engine::GameObject& on, const std::string& sprite, engine::Color color);
    static engine::Image& Panel(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    static engine::Label& Text(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& text,
                               float fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                               engine::Color color = kInk);
    // Text in an ink outline (copies of it around the letters) with a soft shadow below, for titles
    // over the battlefield: a widget named name holding the copies, then the label with the fill
    // colour (returned), which is drawn over them.
    static engine::Label& OutlinedText(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                       const std::string& text, float fontSize, engine::Color fill, float outline);
    // The red ribbon a window's title is written on, the title following the player's language.
    static engine::Label& Ribbon(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& key,
                                 TranslatedLabel::Rule rule, float fontSize);
    // The game's name on its banner between two wings ("Wing Left", "Wing Right", "Banner", "Name").
    static constexpr engine::Vec2 kLogoSize{1500, 560};
    static engine::GameObject& Logo(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                    engine::Vec2 anchor, engine::Vec2 position);
    // A caption that follows the player's language.
    static engine::Label& Caption(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& key,
                                  TranslatedLabel::Rule rule, float fontSize,
                                  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                  engine::Color color = kInk);
    // A button with a caption; its press calls onClick. captionKey names a text when rule is given.
    static engine::Button& TextButton(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                      engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                      const std::string& caption, float fontSize, engine::Color face,
                                      std::function<void()> onClick);
    static engine::Button& TranslatedButton(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                            const std::string& key, TranslatedLabel::Rule rule, float fontSize,
                                            engine::Color face, std::function<void()> onClick);
    // Makes a control of this size take presses over at least kFingertip on each side, centred on
    // it (a clear picture beyond its edges), however small it is drawn. Buttons, sliders, check
    // boxes and drop-downs made here have it already, unless they are made with no size.
    static void FingertipArea(engine::Scene& s, engine::GameObject& control, engine::Vec2 size);
    // A 0..1 slider with its fill and handle.
    static engine::Slider& VolumeSlider(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                        engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float value);
    static engine::Toggle& CheckBox(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                    engine::Vec2 anchor, engine::Vec2 position, float side);
    static engine::Dropdown& Choice(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
};

}  // namespace kivalor
