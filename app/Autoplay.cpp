/*
 * Keeps an ordered list of named callbacks and runs it from front to back on every Frame call. The
 * list is built with six steps on first use, whichever method touches it first, so no start-up
 * call is needed. AddStep then replaces a callback in place or appends one, and that order is the
 * order of play within a frame.
 */
#include "app/Autoplay.h"

#include <utility>

#include "field/FieldAutoplay.h"
#include "menus/GameOverAutoplay.h"
#include "menus/StartScreenAutoplay.h"
#include "progression/CrystalAutoplay.h"
#include "progression/NewDefenderEvent.h"
#include "progression/NotebookAutoplay.h"
#include "story/DialogueAutoplay.h"
#include "story/LessonAutoplay.h"

namespace kivalor {

namespace {
struct NamedStep {
    std::string name;
    Autoplay::Step step;
};

// Returned by reference to a function-local static, so what AddStep changes here is what the next
// Frame runs.
std::vector<NamedStep>& Steps() {
    static std::vector<NamedStep> steps = {{"start screen", [] { StartScreenAutoplay::Frame(); }},
                                           {"between battles", [] { DialogueAutoplay::Frame(); }},
                                           {"notebook", [] { NotebookAutoplay::Frame(); }},
                                           {"crystals", [] { CrystalAutoplay::Frame(); }},
                                           {"cut-scene", [] {
                                                // Offered a cut-scene again, it goes on to the day.
                                                if (NewDefenderEvent* scene = NewDefenderEvent::instance.Get();
                                                    scene != nullptr && scene->RepeatWindowOpen())
                                                    LessonAutoplay::AnswerRepeatWindow(scene->repeatWindow.Get());
                                            }},
                                           {"battle", [] {
                                                // The book hides the field, the crystal screen comes first:
                                                // nothing to click at on the field until they are closed.
                                                if (!NotebookAutoplay::Reading() && !CrystalAutoplay::Busy())
                                                    FieldAutoplay::Frame();
                                            }}};
    // On a day with a lesson the battle's player follows it.
    static const bool guided = [] {
        // Set once, as a side effect of initialising the static on the first call; a guide stored
        // earlier would be overwritten then.
        FieldAutoplay::guide = [] { return LessonAutoplay::Guide(); };
        return true;
    }();
    (void)guided;
    return steps;
}
}  // namespace

void Autoplay::AddStep(const std::string& name, Step step) {
    // A replaced step keeps its place: "battle" added again stays sixth, while a new name runs
    // after those already listed.
    for (NamedStep& s : Steps()) {
        if (s.name == name) {
            s.step = std::move(step);
            return;
        }
    }
    Steps().push_back({name, std::move(step)});
}

void Autoplay::Frame() {
    // The loop walks the live vector, so a step must not add a new name while it runs: push_back
    // could invalidate the iterator.
    for (const NamedStep& s : Steps()) {
        // Calling an empty std::function throws, so a step without a callback is passed over,
        // though StepNames still lists it.
        if (s.step) s.step();
    }
}

void Autoplay::PlayOnAfterLosses() { AddStep("game over", [] { GameOverAutoplay::Frame(); }); }

std::vector<std::string> Autoplay::StepNames() {
    std::vector<std::string> names;
    for (const NamedStep& s : Steps()) names.push_back(s.name);
    return names;
}

}  // namespace kivalor
