#pragma once
// The templates the game copies into a scene, by id ("soldier", "heavy", ...): each a recipe that
// builds the object tree with its components. Wave records and scene builders name them by id.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Prefab.h"

namespace kivalor {

struct TemplateInfo {
    engine::Prefab prefab;
    // The rogue's behaviour: comes without an alarm arrow at night.
    bool rogue = false;
};

class Templates {
public:
    // Adds a template, replacing one of the same id.
    static void Register(std::string id, TemplateInfo info);
    // The template, or null; valid until Clear (a replaced template changes in place).
    static const TemplateInfo* Find(std::string_view id);
    static bool Has(std::string_view id);
    static std::vector<std::string> Ids();
    static void Clear();
};

}  // namespace kivalor
