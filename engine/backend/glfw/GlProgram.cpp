/*
 * Compiles two shaders, links them into a program and logs the step that failed. Build has to
 * succeed before Use and Uniform are of use, and a GL context must be current throughout. A failed
 * first Build leaves the id at 0.
 */
#include "engine/backend/glfw/GlProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator, so 1 means an empty log.
    if (length <= 1) return "(no log)";
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("renderer: the " + std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of " +
                   name + " does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program != 0) glDeleteProgram(program);
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                      const char* const* attributes) {
    programName = name;
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Tested only after both compiles, so errors in both shaders are logged in one run. Whichever
    // did compile is deleted here.
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    for (GLuint i = 0; attributes != nullptr && attributes[i] != nullptr; ++i) {
        glBindAttribLocation(program, i, attributes[i]);
    }
    glLinkProgram(program);
    // An attached shader is only marked for deletion and lives on until the program is deleted, so
    // nothing is left to free later.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("renderer: the shaders of " + name + " do not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        // Back to 0 so the destructor does not delete the same program again.
        program = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(program); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program, name); }

}  // namespace engine
