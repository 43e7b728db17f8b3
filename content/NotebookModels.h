#pragma once
// What each page of the notebook shows and where each slot of its index leads: the kinds' texts, the
// models on the pages (the kinds' own cut-out figures, playing their own rigs) and their small
// portraits in the slots. A kind whose figure isn't drawn yet shows a silhouette of a dragon or of a
// human of the army.
#include <array>

#include "progression/Notebook.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

class NotebookModels {
public:
    // The entry each slot opens: the first six unlock together, each later one with its kind's
    // arrival.
    static constexpr std::array<int, Notebook::kEntries> kSlotEntry{0, 1, 2, 6, 7, 17, 8, 3, 10,
                                                                     4, 11, 9, 5, 14, 12, 15, 13, 16};

    // The part of the texts' keys naming an entry ("notebook.<id>.name", "notebook.<id>.text").
    static const char* Id(int entry);
    // Whether the entry's kind has its figure yet (the others show a silhouette).
    static bool HasFigure(int entry);
    // Canvas units per world unit for the models in a picture of the given height.
    static float Scale(float pictureHeight);
    // Builds the entry's model under parent, standing at parent's origin (the feet there): its figure
    // with its rig when animated, else the figure alone in its drawn pose. Returns the model's root.
    static engine::GameObject& Build(engine::GameObject& parent, int entry, bool animated);
};

}  // namespace kivalor
