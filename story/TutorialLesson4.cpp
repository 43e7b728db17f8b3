// The fourth day's lesson: the mascot comes out, flies over to the notebook's button as the book
// opens for the first time (the pages of the plant, the dragons and the first soldiers), tells the
// player what it holds, and goes back into the cave; then the day goes on as any day.
#include "engine/Log.h"
#include "engine/Trace.h"
#include "field/MascotBehavior.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::Sequence;
using engine::Vec2;
using engine::WaitSeconds;

constexpr int kDay = 4;
constexpr int kFirstPages = 5;  // slots 0 to 5
// Where the mascot waits beside the book's button when the scene has no book (it never should).
constexpr Vec2 kBesideTheBook{9.5f, 6.3f};
}  // namespace

Sequence Tutorial::Level4_Tutorial() {
    co_await WaitSeconds{3};
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    if (mascot == nullptr) {
        engine::Log::Error("the fourth day's lesson needs the mascot; the day starts without it");
        StartNormalDay();
        co_return;
    }
    engine::Handle<MascotBehavior> mascotHandle = mascot;
    co_await mascot->StartSequence(mascot->AnimateOutOfCave());
    SetLookPlayer(true);
    co_await Say(0);

    // Over to the book's button, wherever the screen's shape put it.
    Notebook* notebook = Notebook::instance.Get();
    const Vec2 book = notebook != nullptr ? notebook->ButtonPosition().XY() : kBesideTheBook;
    co_await Fly(book, 1, -1, true);
    if ((notebook = Notebook::instance.Get()) != nullptr) {
        notebook->SetMaxIndex(kFirstPages);
        notebook->Notification();  // blinks even when those pages were open already
        engine::Trace::Event("lesson_notebook", {{"index", GameSettings::NotebookIndex()}});
    }
    co_await Say(1);

    co_await Fly(MascotBehavior::outsideCavePos, 1, -1, true);
    co_await Say(2);
    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateIntoCave(true));
    co_await WaitSeconds{0.5f};

    StartNormalDay();
    if (GameSettings::TutorialDone() < kDay) GameSettings::SetTutorialDone(kDay);
}

}  // namespace kivalor
