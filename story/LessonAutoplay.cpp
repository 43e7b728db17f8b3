#include "story/LessonAutoplay.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/Camera.h"
#include "engine/ui/Image.h"
#include "field/FieldAutoplay.h"
#include "field/RogueSpotter.h"
#include "progression/Notebook.h"
#include "story/DialogueSystem.h"
#include "story/RepeatWindow.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::Vec2;

constexpr float kJump = 0.3f;       // a move this long in one frame is a jump, not a slide
constexpr float kBackHome = 0.05f;  // the hand is back at its drag's start
constexpr float kLongDrag = 0.5f;

struct Watch {
    engine::Handle<Tutorial> tutorial;  // the stage it follows; another one starts afresh
    bool seen = false;
    Vec2 anchor, last, farthest;
    int still = 0;
    int waited = 0;
    bool lookedAtBook = false;
};

Watch& W() {
    static Watch watch;
    return watch;
}

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

bool Shown(const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

}  // namespace

void LessonAutoplay::AnswerRepeatWindow(const engine::RectTransform* window) {
    if (window == nullptr || window->Size().x < RepeatWindow::kSize.x) return;
    if (++W().waited < LessonAutoplay::kAnswerFrames) return;
    W().waited = 0;
    engine::Engine* engine = engine::Engine::Current();
    engine::UiSystem* ui = engine != nullptr ? engine->GetSystem<engine::UiSystem>() : nullptr;
    if (engine::Button* no = ui != nullptr ? ui->FindButton(Tutorial::kRepeatNoButton) : nullptr)
        FieldAutoplay::ClickScreen(no->ScreenCenter(), "repeat no");
}

namespace {

// The hand: a slide from a point that comes back to it is a drag to copy; a hand that stands still
// points at something to tap.
void FollowHand(Vec2 at) {
    Watch& w = W();
    if (!w.seen) {
        w.seen = true;
        w.anchor = w.last = w.farthest = at;
        w.still = 0;
        return;
    }
    const float step = Distance(at, w.last);
    if (step < 1e-4f) {
        ++w.still;
    } else {
        const bool jump = step > kJump;
        if (jump && Distance(at, w.anchor) < kBackHome && Distance(w.farthest, w.anchor) > kLongDrag) {
            FieldAutoplay::Drag(w.anchor, w.farthest, LessonAutoplay::kDragFrames, "drag as shown");
            w.seen = false;
            return;
        }
        if (jump) {
            w.anchor = w.farthest = at;
        } else if (Distance(at, w.anchor) > Distance(w.farthest, w.anchor)) {
            w.farthest = at;
        }
        w.still = 0;
    }
    w.last = at;
    if (w.still >= LessonAutoplay::kStillFrames) {
        FieldAutoplay::Tap(at, "tap where shown");
        w.still = 0;
    }
}
}  // namespace

void LessonAutoplay::Reset() { W() = Watch{}; }

bool LessonAutoplay::Guide() {
    Tutorial* tutorial = Tutorial::instance.Get();
    if (tutorial == nullptr) return false;
    if (W().tutorial != tutorial) {
        Reset();
        W().tutorial = tutorial;
    }
    if (tutorial->RepeatWindowOpen()) {
        AnswerRepeatWindow(tutorial->repeatWindow.Get());
        return true;
    }
    // The mascot is talking (the dialogue step presses continue), even once the day is handed over.
    if (!DialogueSystem::isClosed && (Tutorial::isOn || tutorial->StageRunning())) return true;
    if (!Tutorial::isOn) return false;
    // Told of the notebook, it has a look at the blinking book (the notebook's player closes it).
    if (tutorial->RunningStage() == Tutorial::Stage::Level4 && Notebook::newInfo && !W().lookedAtBook) {
        Notebook* book = Notebook::instance.Get();
        engine::Image* button = book != nullptr ? book->myButton.Get() : nullptr;
        if (button != nullptr && button->gameObject().ActiveInHierarchy() && !book->isOpen) {
            W().lookedAtBook = true;
            FieldAutoplay::ClickScreen(engine::Camera::Main()->WorldToScreenPoint(book->ButtonPosition()),
                                       "notebook open");
        }
        return true;
    }
    // A rogue's shimmer in sight: tapped, whether the hand points at it yet or not.
    if (RogueSpotter::TapHidden()) return true;
    if (tutorial->HandShown()) {
        FollowHand(tutorial->HandPosition());
        return true;
    }
    W().seen = false;
    if (engine::GameObject* squares = tutorial->tutoGrid.Get(); Shown(squares)) {
        if (++W().waited >= kStillFrames) {
            W().waited = 0;
            FieldAutoplay::Tap(squares->transform().Position().XY(), "tap glowing square");
        }
    }
    return true;
}

}  // namespace kivalor
