#pragma once
// The rigs' state machines loaded from data/rigs, by id ("soldier", "defender_button"): templates
// give each new object's Animator the controller of its rig.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"

namespace engine {

class Animators {
public:
    // The controller, or null (logged once per id) when no rig has that id.
    static std::shared_ptr<const AnimatorController> Get(std::string_view id);
    static bool Has(std::string_view id);
    // Adds a controller from a source file, replacing one loaded before from the same source.
    // False, changing nothing, when a controller of another source already has that id; then
    // `otherSource` says which.
    static bool Add(std::shared_ptr<const AnimatorController> controller, const std::string& source,
                    std::string* otherSource = nullptr);
    // Every id, sorted.
    static std::vector<std::string> Ids();
    // The file (or other source) the rig of that id was read from; empty when none has the id.
    static std::string Source(std::string_view id);
    static void Clear();
};

}  // namespace engine
