#pragma once
// A compiled and linked GLSL ES 1.00 shader program, with its compile and link errors logged
// under the program's name.
#include <string>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // attributes: names bound to locations 0, 1, 2... in order, null-terminated.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               const char* const* attributes);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return program; }

private:
    unsigned program = 0;
    std::string programName;
};

}  // namespace engine
