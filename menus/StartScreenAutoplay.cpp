/*
 * Plays the start screen in small steps, one decision at a time, each turned into pointer or key
 * moves. Frame first finds the screen, then lets queued moves finish, waits out a look, taps the
 * title if needed, and at last calls PressDay or Quit. A Visit holds what was done on the present
 * screen and is thrown away with it; the Run around it keeps endingSeen across scenes. Nothing
 * here calls the menu's own methods: the result of a move is seen by looking at the screen again
 * on a later frame.
 */
#include "menus/StartScreenAutoplay.h"

#include <string>

#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menus/AutoplayPointer.h"
#include "menus/DayButtonRows.h"
#include "menus/GameOverAutoplay.h"
#include "menus/StartScreenControls.h"
#include "menus/TitleClick.h"
#include "progression/GameSettings.h"

namespace kivalor {

namespace {
constexpr const char* kExitYes = "Exit Panel/Exit Yes";  // in the exit window
// Notches of the wheel in one turn of a finger over the list.
constexpr float kNotchesPerTurn = 3;

// One visit of the start screen; the next visit starts afresh.
struct Visit {
    engine::Handle<StartScreenControls> screen;
    int looked = 0;
    bool decided = false;
    StartScreenAutoplay::Choice choice;
    bool scrolling = false;  // the wheel is turning: the next turn follows without a pause
    bool dayPressed = false;
    bool escapePressed = false;
    bool quitPressed = false;
};

struct Run {
    bool endingSeen = false;
    Visit visit;
    AutoplayPointer pointer;
};

Run& R() {
    static Run run;
    return run;
}

engine::Button* DayButton(const StartScreenControls& screen, int day) {
    // The name must match the one StartScreenControls::BuildLevelButtons gives the object, such as
    // "Day 5"; a change there has to be made here too.
    const std::string name = "Day " + std::to_string(day);
    for (const engine::Handle<engine::Button>& b : screen.dayButtons) {
        if (b && b->gameObject().Name() == name) return b.Get();
    }
    return nullptr;
}

bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    // Touching edges count as inside, but a button cut off by even a little does not, so it is
    // scrolled fully into view.
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

void PressDay(Visit& v, StartScreenControls& screen) {
    const int day = v.choice.day;
    engine::Button* button = DayButton(screen, day);
    if (button == nullptr || !button->interactable) {
        // Never on a screen made from the same progress; a player stuck here leaves the game.
        engine::Log::Warning("autoplay: day " + std::to_string(day) + " has no open button on the start screen");
        // Day 0 sends the following steps to Quit, with this text as the reason in the trace.
        v.choice = {0, "no day to play"};
        return;
    }
    engine::RectTransform* list = screen.levelButtonsContainer.Get();
    // The parent of the button container is taken as the visible part of the list, because the
    // container itself grows with its rows.
    engine::Transform* view = list != nullptr ? list->gameObject().transform().Parent() : nullptr;
    auto* viewRect = view != nullptr ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* buttonRect = button->GetComponent<engine::RectTransform>();
    if (viewRect != nullptr && buttonRect != nullptr && !Inside(viewRect->ScreenBounds(), buttonRect->ScreenBounds())) {
        // Out of sight in the list: the wheel, down towards later days (up, back towards earlier ones).
        const float steps =
            buttonRect->ScreenCenter().y < viewRect->ScreenCenter().y ? -kNotchesPerTurn : kNotchesPerTurn;
        engine::Trace::Event("autoplay", {{"do", "scroll days"}, {"steps", steps}});
        // A turn queues two moves, eight frames in all. The button's place is then measured anew,
        // so the scrolling goes on until it fits in the view.
        R().pointer.Scroll(viewRect->ScreenCenter(), steps);
        v.scrolling = true;
        return;
    }
    v.scrolling = false;
    engine::Trace::Event("autoplay", {{"press", "day"}, {"day", day}});
    R().pointer.Click(button->ScreenCenter());
    v.dayPressed = true;
}

void Quit(Visit& v, StartScreenControls& screen) {
    engine::RectTransform* window = screen.exitWindow.Get();
    // Quitting takes two passes: the first sends Escape, and a later one, after another look,
    // presses yes.
    if (!v.escapePressed) {
        engine::Trace::Event("autoplay",
                             {{"do", "end of run"}, {"why", v.choice.why}, {"levelDone", screen.levelDone}});
        R().pointer.Key(engine::Key::Escape);  // the exit window
        v.escapePressed = true;
        return;
    }
    // The window opens only after StartScreenControls::OnUpdate has seen the key. Until then this
    // returns, and Frame tries again after the next look.
    if (window == nullptr || !window->gameObject().ActiveInHierarchy()) return;
    engine::Transform* found = window->gameObject().transform().Find(kExitYes);
    auto* yes = found != nullptr ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    if (yes == nullptr) return;
    engine::Trace::Event("autoplay", {{"press", "exit yes"}});
    R().pointer.Click(yes->ScreenCenter());
    v.quitPressed = true;
}
}  // namespace

// The reasons to stop come before the day is worked out. Otherwise levelDone 0 gives day 1, 4
// gives day 5, and 30 gives the ending, day 31.
StartScreenAutoplay::Choice StartScreenAutoplay::Choose(int levelDone, bool endingSeen, bool gaveUp) {
    if (gaveUp) return {0, "gave up"};
    if (endingSeen) return {0, "campaign done"};
    const int done = DayButtonRows::ClampLevelDone(levelDone);
    if (done >= GameSettings::kLastDay) return {DayButtonRows::kEndingDay, ""};
    return {done + 1, ""};
}

void StartScreenAutoplay::Reset() { R() = Run{}; }

void StartScreenAutoplay::Frame() {
    Run& run = R();
    // Noted before the search for the start screen, since the return below would skip it in a
    // scene that has no StartScreenControls.
    if (engine::SceneManager::ActiveSceneIndex() == DayButtonRows::kEndingDay) run.endingSeen = true;
    engine::Scene* scene = engine::Scene::Current();
    StartScreenControls* screen = scene != nullptr ? scene->FindObjectOfType<StartScreenControls>() : nullptr;
    if (screen == nullptr) {
        run.visit = Visit{};
        run.pointer.Clear();
        return;
    }
    Visit& v = run.visit;
    // Another StartScreenControls object means another visit, even if no frame without a screen
    // came between the two.
    if (v.screen.Get() != screen) {
        v = Visit{};
        v.screen = *screen;
        run.pointer.Clear();
    }
    if (run.pointer.Busy()) {
        run.pointer.Frame();
        return;
    }
    if (v.dayPressed || v.quitPressed) return;  // the loader (or the end of the game) takes over
    // While scrolling, the short circuit leaves looked alone and goes straight on. Otherwise the
    // 40th look is the one that acts.
    if (!v.scrolling && ++v.looked < kLookFrames) return;
    v.looked = 0;
    TitleClick* title = scene->FindObjectOfType<TitleClick>();
    // If the tap did not start the title, the next look finds it unstarted and taps again.
    if (title != nullptr && !title->Started()) {
        auto* rect = title->GetComponent<engine::RectTransform>();
        if (rect == nullptr) return;
        engine::Trace::Event("autoplay", {{"press", "title"}});
        run.pointer.Click(rect->ScreenCenter());
        return;
    }
    if (!screen->ready) return;  // the menu is still coming in
    // Decided once per visit. Choosing again would undo the day 0 that PressDay sets when it finds
    // no open button, and the run would never reach Quit.
    if (!v.decided) {
        v.choice = Choose(screen->levelDone, run.endingSeen, GameOverAutoplay::GaveUp());
        v.decided = true;
    }
    if (v.choice.day > 0)
        PressDay(v, *screen);
    else
        Quit(v, *screen);
}

}  // namespace kivalor
