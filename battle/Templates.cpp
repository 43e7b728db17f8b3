/*
 * Keeps the templates in one map by id, each in its own heap allocation, so a pointer from Find
 * outlives later registrations.
 */
#include "battle/Templates.h"

#include <map>
#include <memory>

namespace kivalor {

namespace {
// Built on first use, so registering during static initialisation works; std::less<> lets Find
// search by string_view without making a string.
std::map<std::string, std::unique_ptr<TemplateInfo>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<TemplateInfo>, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string id, TemplateInfo info) {
    // Must come before id is moved from below.
    if (info.prefab.name.empty()) info.prefab.name = id;
    auto& slot = Registry()[std::move(id)];
    if (slot)
        *slot = std::move(info);  // in place: holders of the old reference see the new recipe
    else
        slot = std::make_unique<TemplateInfo>(std::move(info));
}

const TemplateInfo* Templates::Find(std::string_view id) {
    auto it = Registry().find(id);
    return it != Registry().end() ? it->second.get() : nullptr;
}

bool Templates::Has(std::string_view id) { return Find(id) != nullptr; }

std::vector<std::string> Templates::Ids() {
    std::vector<std::string> ids;
    for (auto& [id, info] : Registry()) ids.push_back(id);
    return ids;
}

void Templates::Clear() { Registry().clear(); }

}  // namespace kivalor
