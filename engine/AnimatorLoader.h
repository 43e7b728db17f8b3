#pragma once
// Reads the rig files of data/rigs (TOML; the format is in docs/animation-data.md) into animator
// controllers and their clips. Strict: unknown keys, missing or mistyped values, names that refer
// to nothing and times outside their clip are errors, each reported as "file:line: message". A file
// with any error adds nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"

namespace engine {

class AnimatorLoader {
public:
    struct Result {
        std::vector<std::string> errors;
        std::vector<std::shared_ptr<const AnimatorController>> controllers;
        bool Ok() const { return errors.empty(); }
    };

    // Reads one rig from text; sourceName names it in messages. Registers nothing, logs nothing.
    static Result Parse(std::string_view text, const std::string& sourceName);
    // Reads a rig file and, when it is whole, adds its controller to Animators. Errors are logged.
    static Result LoadFile(const std::string& path);
    // Every *.toml file of a folder, in name order.
    static Result LoadAll(const std::string& directory);
};

}  // namespace engine
