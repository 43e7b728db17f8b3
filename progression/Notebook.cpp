/*
 * Unlocks notebook slots by raising the stored highest index, and flags new entries for the
 * player.
 */
#include "progression/Notebook.h"

#include <string>

#include "engine/Log.h"
#include "engine/Trace.h"
#include "progression/GameSettings.h"

namespace kivalor {

void Notebook::SetMaxIndex(int index) {
    if (index < 0 || index > GameSettings::kLastNotebookSlot) {
        engine::Log::Warning("the notebook has no slot " + std::to_string(index) + "; nothing unlocked");
        return;
    }
    // With 5 stored, a call with 5 or less changes nothing, maxButtonIndex included.
    if (GameSettings::NotebookIndex() >= index) return;
    GameSettings::SetNotebookIndex(index);
    maxButtonIndex = index;
    newInfo = true;
    engine::Trace::Event("notebook", {{"index", index}});
}

}  // namespace kivalor
