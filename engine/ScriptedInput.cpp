/*
 * Plays a text script of timed pointer, touch, key and text actions into Input. Parse turns each
 * line into an event and sorts them by time; Feed, called once per frame, first carries out the
 * releases left from the frame before, then moves the drags one step, then starts the events that
 * have come due. Releases wait in pending and drags in drags, so a press and its release fall in
 * different frames. Finished is true once the events and both lists are used up.
 */
#include "engine/ScriptedInput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace engine {

namespace {

// The whole word is one finite number (a NUL byte inside it is not the word's end).
bool IsNumber(const std::string& word, double& out) {
    // strtod sets errno on overflow but never clears it, so an old error would spoil a good
    // number. The word 1e999 fails by errno, "1.5x" by the end pointer, and "inf" and "nan", which
    // strtod accepts, by isfinite.
    errno = 0;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return errno == 0 && end == word.c_str() + word.size() && !word.empty() && std::isfinite(out);
}

bool ReadNumber(std::istringstream& in, double& out) {
    std::string word;
    return (in >> word) && IsNumber(word, out);
}

// The point is written only when both numbers could be read.
bool ReadPoint(std::istringstream& in, Vec2& out) {
    double x = 0;
    double y = 0;
    if (!ReadNumber(in, x) || !ReadNumber(in, y)) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Only leading blanks go, so inner and trailing ones stay part of the text: "3 type  hello world"
// gives "hello world".
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t start = rest.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : rest.substr(start);
}

struct ActionName {
    const char* name;
    ScriptedInput::Action action;
};
constexpr ActionName kActions[] = {
    {"down", ScriptedInput::Action::Down},   {"move", ScriptedInput::Action::Move},
    {"up", ScriptedInput::Action::Up},       {"click", ScriptedInput::Action::Click},
    {"rclick", ScriptedInput::Action::RightClick}, {"tap", ScriptedInput::Action::Tap},
    {"drag", ScriptedInput::Action::Drag},   {"key", ScriptedInput::Action::Key},
    {"type", ScriptedInput::Action::Type},   {"button", ScriptedInput::Action::Button},
};
// "Shift+Tab": keys pressed together, each a key name; empty when any part names none.
std::vector<Key> KeysOf(const std::string& combo) {
    std::vector<Key> keys;
    std::size_t start = 0;
    // "Shift+Tab" has its plus at 5, giving "Shift" and then, from 6, "Tab". The <= makes the
    // empty part after a trailing plus get looked up as well and not be dropped silently.
    while (start <= combo.size()) {
        std::size_t plus = combo.find('+', start);
        std::string part = combo.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        Key k = Input::KeyFromName(part);
        if (k == Key::Unknown) return {};
        keys.push_back(k);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return keys;
}
constexpr int kDragSteps = 1;  // frames between drag positions are derived from its seconds

}  // namespace

// Stops at the first bad line and reports it as its number and a message, counting lines from 1
// with blank ones and comments included.
bool ScriptedInput::Parse(std::string_view text, std::string& error) {
    events.clear();
    next = 0;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        // A hash starts a comment anywhere in the line, so the text of a type or button action
        // can't contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream in(raw);
        Event e;
        e.line = lineNo;
        std::string first;
        if (!(in >> first)) continue;  // blank or comment
        auto fail = [&](const std::string& message) {
            error = std::to_string(lineNo) + ": " + message;
            return false;
        };
        // Tested after the comment is cut off, so only the part that is used matters.
        if (raw.find('\0') != std::string::npos) return fail("a NUL byte: a script is plain text");
        if (!IsNumber(first, e.time) || e.time < 0) return fail("'" + first + "' is not a time in seconds");
        std::string action;
        if (!(in >> action)) return fail("an action must follow the time");
        auto it = std::find_if(std::begin(kActions), std::end(kActions),
                               [&](const ActionName& a) { return action == a.name; });
        if (it == std::end(kActions)) return fail("unknown action '" + action + "'");
        e.action = it->action;
        switch (e.action) {
            case Action::Down: case Action::Move: case Action::Up: case Action::Click:
            case Action::RightClick: case Action::Tap:
                if (!ReadPoint(in, e.a)) return fail(action + " needs X Y in world units");
                break;
            case Action::Drag:
                if (!ReadPoint(in, e.a) || !ReadPoint(in, e.b) || !ReadNumber(in, e.duration) || e.duration < 0) {
                    return fail("drag needs X1 Y1 X2 Y2 SECONDS");
                }
                // The limit also bounds the number of frames that Start casts to int.
                if (e.duration > kMaxDragSeconds) {
                    return fail("a drag of " + std::to_string(static_cast<long long>(e.duration)) +
                                " seconds outlasts any run (30 minutes at most)");
                }
                break;
            case Action::Key: {
                std::string name;
                // Names are checked here so that a misspelt key fails when the script is read and
                // not in the middle of a run.
                if (!(in >> name) || KeysOf(name).empty()) {
                    return fail("key needs a key name such as Escape, Space, Return, Tab, Left, F11, KP_Add, KP_0, "
                                "A-Z or 0-9, or keys held together such as Shift+Tab");
                }
                e.text = name;
                break;
            }
            case Action::Type:
            case Action::Button:
                e.text = Rest(in);
                if (e.text.empty()) return fail(action + " needs a text");
                break;
        }
        // Type and Button take the whole remainder of the line as their text; after any other
        // action a further word is an error.
        if (e.action != Action::Type && e.action != Action::Button) {
            std::string extra;
            if (in >> extra) return fail("unexpected '" + extra + "' after " + action);
        }
        events.push_back(e);
    }
    // Feed stops at the first event that isn't due, so the list must be in time order. A stable
    // sort keeps events of equal time in script order, such as a down and an up both at 2.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return true;
}

bool ScriptedInput::Load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "can't read '" + path + "'";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!Parse(text.str(), error)) {
        // Parse's message starts with the line number, so the result reads as path:line: message.
        error = path + ":" + error;
        return false;
    }
    return true;
}

// Applied when an event starts and not when it is parsed, so the point follows wherever the camera
// is by then. With no main camera the point is used unchanged.
Vec2 ScriptedInput::ToScreen(Vec2 world) {
    Camera* cam = Camera::Main();
    if (cam == nullptr) return world;
    return cam->WorldToScreenPoint(Vec3{world});
}

void ScriptedInput::Feed(double realTime) {
    // The second halves of clicks and the later steps of drags come one frame after the first.
    std::vector<Pending> due;
    for (auto& p : pending) {
        if (--p.framesLeft <= 0) due.push_back(p);
    }
    pending.erase(std::remove_if(pending.begin(), pending.end(), [](const Pending& p) { return p.framesLeft <= 0; }),
                  pending.end());
    // Releases come before new events, so a click due in this frame on the same button presses it
    // anew after the release.
    for (auto& p : due) p.call();
    // Stepping comes before new events start, so a drag begun in this call rests on its first
    // point until the next frame.
    StepDrags();
    while (next < events.size() && events[next].time <= realTime + 1e-9) Start(events[next++]);
}

void ScriptedInput::StepDrags() {
    for (DragUnderWay& d : drags) {
        // With 3 frames, the first three calls place the pointer at 1/3, 2/3 and the end; the
        // fourth releases the button there. The erase below then drops the drag, as done is 4.
        if (++d.done <= d.frames)
            Input::FeedPointerPosition(d.from +
                                       (d.to - d.from) * (static_cast<float>(d.done) / static_cast<float>(d.frames)));
        else
            Input::FeedMouseButton(Input::kLeft, false);
    }
    drags.erase(std::remove_if(drags.begin(), drags.end(), [](const DragUnderWay& d) { return d.done > d.frames; }),
                drags.end());
}

bool ScriptedInput::Finished() const { return next >= events.size() && pending.empty() && drags.empty(); }

// Feeds the first half of an action at once and leaves any release to a later Feed. The pointer is
// placed before the button goes down, so the press lands on the right spot.
void ScriptedInput::Start(const Event& e) {
    switch (e.action) {
        case Action::Down:
            Input::FeedPointerPosition(ToScreen(e.a));
            Input::FeedMouseButton(Input::kLeft, true);
            break;
        case Action::Move: Input::FeedPointerPosition(ToScreen(e.a)); break;
        case Action::Up:
            Input::FeedPointerPosition(ToScreen(e.a));
            Input::FeedMouseButton(Input::kLeft, false);
            break;
        case Action::Click:
        case Action::RightClick:
        case Action::Tap: {
            int button = e.action == Action::RightClick ? Input::kRight : Input::kLeft;
            Vec2 at = ToScreen(e.a);
            // A tap is fed both as a touch and as a left mouse press, and both end together one
            // frame later.
            if (e.action == Action::Tap) {
                usedTouch = true;
                Input::FeedTouch({0, at, TouchPhase::Began});
            }
            Input::FeedPointerPosition(at);
            Input::FeedMouseButton(button, true);
            bool tap = e.action == Action::Tap;
            // A count of 1 runs out in the next Feed. The lambda captures by value because it
            // outlives these locals.
            pending.push_back({1, [button, at, tap] {
                                   if (tap) Input::FeedTouch({0, at, TouchPhase::Ended});
                                   Input::FeedMouseButton(button, false);
                               }});
            break;
        }
        case Action::Drag: {
            // Both ends are converted now, so a camera that moves during the drag doesn't bend its
            // path.
            DragUnderWay d{ToScreen(e.a), ToScreen(e.b)};
            // Counts 60 frames to the second: 0.5 seconds gives 30 steps. The minimum of one lets
            // a drag of 0 seconds still reach its end and keeps StepDrags from dividing by zero.
            d.frames = std::max(kDragSteps, static_cast<int>(std::lround(e.duration * 60.0)));
            Input::FeedPointerPosition(d.from);
            Input::FeedMouseButton(Input::kLeft, true);
            drags.push_back(d);
            break;
        }
        case Action::Key: {
            std::vector<Key> keys = KeysOf(e.text);
            // Pressed in the order written, so in Shift+Tab the Shift is already down when Tab
            // arrives.
            for (Key key : keys) Input::FeedKey(key, true);
            pending.push_back({1, [keys] {
                                   for (Key key : keys) Input::FeedKey(key, false);
                               }});
            break;
        }
        case Action::Type: Input::FeedText(e.text); break;
        case Action::Button: {
            // The finder's point goes to Input without ToScreen, so it must already be in screen
            // coordinates. With no finder set or no match, the event is skipped with a warning and
            // the script goes on.
            std::optional<Vec2> at = buttonFinder ? buttonFinder(e.text) : std::nullopt;
            if (!at) {
                Log::Warning("input line " + std::to_string(e.line) + ": no visible button reads '" + e.text + "'");
                break;
            }
            Input::FeedPointerPosition(*at);
            Input::FeedMouseButton(Input::kLeft, true);
            pending.push_back({1, [] { Input::FeedMouseButton(Input::kLeft, false); }});
            break;
        }
    }
}

}  // namespace engine
