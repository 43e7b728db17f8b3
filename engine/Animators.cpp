/*
 * Holds the loaded controllers in one process-wide map from id to controller and source. Add fills
 * it and the other methods look entries up by id. Controllers are shared, so one handed out by Get
 * outlives its replacement or Clear.
 */
#include "engine/Animators.h"

#include <map>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

struct Entry {
    std::shared_ptr<const AnimatorController> controller;
    std::string source;
};

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

}  // namespace

std::shared_ptr<const AnimatorController> Animators::Get(std::string_view id) {
    auto& r = Registry();
    auto it = r.find(id);
    if (it != r.end()) return it->second.controller;
    Log::WarningOnce("animators:" + std::string(id), "no animator rig '" + std::string(id) + "' is loaded");
    return nullptr;
}

bool Animators::Has(std::string_view id) { return Registry().find(id) != Registry().end(); }

bool Animators::Add(std::shared_ptr<const AnimatorController> controller, const std::string& source,
                    std::string* otherSource) {
    if (!controller) return false;
    auto& r = Registry();
    auto it = r.find(controller->Id());
    // With "soldier" held from a.toml, adding it again from a.toml replaces it, while adding it
    // from b.toml returns false and reports a.toml.
    if (it != r.end() && it->second.source != source) {
        if (otherSource != nullptr) *otherSource = it->second.source;
        return false;
    }
    // Copied first, because the next line moves the controller away.
    std::string id = controller->Id();
    r[id] = Entry{std::move(controller), source};
    return true;
}

std::vector<std::string> Animators::Ids() {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : Registry()) ids.push_back(id);
    return ids;
}

std::string Animators::Source(std::string_view id) {
    auto it = Registry().find(id);
    return it != Registry().end() ? it->second.source : std::string();
}

void Animators::Clear() { Registry().clear(); }

}  // namespace engine
