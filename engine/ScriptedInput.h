#pragma once
// Scripted player input for headless runs: a file of timed events ("SECONDS ACTION ARGS", real
// seconds from the start of the run, '#' starts a comment), fed to Input frame by frame as if a
// person were at the mouse, the keyboard or the touch screen. Positions are world units.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

class ScriptedInput {
public:
    enum class Action { Down, Move, Up, Click, RightClick, Tap, Drag, Key, Type, Button };
    struct Event {
        double time = 0;
        Action action = Action::Click;
        Vec2 a;
        Vec2 b;
        double duration = 0;
        std::string text;  // key name, typed text or button label
        int line = 0;
    };
    // Finds a visible, interactable button by its label or object name; its centre in screen pixels.
    using ButtonFinder = std::function<std::optional<Vec2>(std::string_view text)>;

    // No run lasts longer than this (real seconds): a drag that would is malformed.
    static constexpr double kMaxDragSeconds = 30 * 60;

    // Reads a script; on a malformed line, returns false with "LINE: message" in error.
    bool Parse(std::string_view text, std::string& error);
    bool Load(const std::string& path, std::string& error);
    void SetButtonFinder(ButtonFinder finder) { buttonFinder = std::move(finder); }

    // Feeds the events that are due at this real time; call before each engine step.
    void Feed(double realTime);
    bool Finished() const;
    // True once a touch event was played: the run behaves as on a handheld device.
    bool UsedTouch() const { return usedTouch; }
    const std::vector<Event>& Events() const { return events; }

private:
    struct Pending {
        int framesLeft;
        std::function<void()> call;
    };
    // A drag under way: one step along its line each frame, then the release.
    struct DragUnderWay {
        Vec2 from;
        Vec2 to;
        int frames = 1;
        int done = 0;
    };
    void Start(const Event& e);
    void StepDrags();
    static Vec2 ToScreen(Vec2 world);

    std::vector<Event> events;
    std::size_t next = 0;
    std::vector<Pending> pending;  // the second halves of clicks, taps, key presses and buttons
    std::vector<DragUnderWay> drags;
    ButtonFinder buttonFinder;
    bool usedTouch = false;
};

}  // namespace engine
