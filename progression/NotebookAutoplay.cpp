/*
 * Counts frames in a row with the notebook open and closes it on the 90th; a frame with the book
 * closed or absent starts the count again.
 */
#include "progression/NotebookAutoplay.h"

#include "engine/Trace.h"
#include "progression/Notebook.h"

namespace kivalor {

namespace {
int gOpenFrames = 0;
}  // namespace

void NotebookAutoplay::Reset() { gOpenFrames = 0; }

bool NotebookAutoplay::Reading() {
    const Notebook* notebook = Notebook::instance.Get();
    return notebook != nullptr && notebook->isOpen;
}

void NotebookAutoplay::Frame() {
    Notebook* notebook = Notebook::instance.Get();
    if (notebook == nullptr || !notebook->isOpen) {
        gOpenFrames = 0;
        return;
    }
    if (++gOpenFrames < kFramesToRead) return;
    // A book still open next frame gets a full new count.
    gOpenFrames = 0;
    engine::Trace::Event("autoplay", {{"press", "notebook close"}});
    notebook->Close();
}

}  // namespace kivalor
