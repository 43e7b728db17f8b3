#pragma once
// The notebook of every dragon and enemy met so far. For now it keeps the unlocks — the stored
// progress and the new-entries flag — and records each in the trace; its window, pages and models
// come with the notebook feature.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace kivalor {

class Notebook : public engine::Component {
public:
    static inline engine::Handle<Notebook> instance;
    // There are entries the player has not looked at (the button blinks).
    static inline bool newInfo = false;

    // The highest slot unlocked in this scene.
    int maxButtonIndex = -1;

    void OnCreate() override { instance = this; }
    // Unlocks every slot up to index; slots never lock again.
    void SetMaxIndex(int index);
};

}  // namespace kivalor
