/*
 * Watches the current GameStatus from frame to frame and answers a lost day with one click on the
 * game-over window. State lives in a single static Run: part of it belongs to the day being
 * watched and is reset when another GameStatus appears, while the losing streak and gaveUp outlast
 * the day until Reset. Queued pointer moves are played out before anything new is decided.
 */
#include "menus/GameOverAutoplay.h"

#include "battle/GameStatus.h"
#include "engine/Handle.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menus/AutoplayPointer.h"

namespace kivalor {

namespace {
constexpr const char* kRestart = "Game Over Restart";
constexpr const char* kQuit = "Game Over Quit";

struct Run {
    engine::Handle<GameStatus> day;  // the day being watched; another one starts afresh
    bool lossCounted = false;
    bool pressed = false;
    int looked = 0;
    int lostDay = 0;  // the day lost last, and how many times running
    int losses = 0;
    bool gaveUp = false;
    AutoplayPointer pointer;
};

Run& R() {
    static Run run;
    return run;
}

engine::Button* WindowButton(engine::RectTransform& window, const char* name) {
    engine::Transform* found = window.gameObject().transform().Find(name);
    return found != nullptr ? found->gameObject().GetComponent<engine::Button>() : nullptr;
}

// The window has grown to its full size and shows its buttons.
bool WindowOpen(engine::RectTransform& window, engine::Button& button) {
    // Half a unit of slack lets a size that ends just short of the target by rounding count as
    // full.
    return button.gameObject().ActiveInHierarchy() && window.Size().x >= GameStatus::kGameOverWindowSize.x - 0.5f &&
           window.Size().y >= GameStatus::kGameOverWindowSize.y - 0.5f;
}
}  // namespace

bool GameOverAutoplay::GaveUp() { return R().gaveUp; }

void GameOverAutoplay::Reset() { R() = Run{}; }

void GameOverAutoplay::Frame() {
    Run& run = R();
    GameStatus* status = GameStatus::instance.Get();
    if (status == nullptr) {
        run.pointer.Clear();
        return;
    }
    // A restart of the same day brings a new GameStatus too, so the object is compared and not the
    // day number.
    if (run.day.Get() != status) {
        run.day = *status;
        run.lossCounted = run.pressed = false;
        run.looked = 0;
        run.pointer.Clear();
    }
    if (run.pointer.Busy()) {
        run.pointer.Frame();
        return;
    }
    if (GameStatus::dayEnd == GameStatus::DayEnd::Won) {
        run.lostDay = run.losses = 0;
        return;
    }
    if (GameStatus::dayEnd != GameStatus::DayEnd::Lost || run.pressed) return;
    if (!run.lossCounted) {
        run.lossCounted = true;
        // Losing day 5 twice gives 1, then 2; losing day 6 next starts again at 1. A win clears
        // both values above.
        run.losses = status->thisLevel == run.lostDay ? run.losses + 1 : 1;
        run.lostDay = status->thisLevel;
    }
    engine::RectTransform* window = status->gameOverWindow.Get();
    if (window == nullptr) return;
    const bool again = TriesAgain(run.losses);
    engine::Button* button = WindowButton(*window, again ? kRestart : kQuit);
    // The order matters: looked goes up only once the button exists and the window is open, so the
    // press comes on the 60th such frame.
    if (button == nullptr || !WindowOpen(*window, *button) || ++run.looked < kLookFrames) return;
    if (again) {
        engine::Trace::Event("autoplay", {{"press", "restart"}, {"day", status->thisLevel}, {"try", run.losses + 1}});
    } else {
        engine::Trace::Event("autoplay", {{"press", "quit day"}, {"day", status->thisLevel}, {"lost", run.losses}});
        run.gaveUp = true;
    }
    run.pointer.Click(button->ScreenCenter());
    // Click merely queues the moves. This flag keeps later frames from queueing the same click
    // again while the dead day is still loaded.
    run.pressed = true;
}

}  // namespace kivalor
