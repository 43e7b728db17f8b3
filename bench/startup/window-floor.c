// The floor under the window's memory: a bare OpenGL ES 2 window of the game's size that clears
// and, given a texture size, uploads one texture of that size and draws it over the window every
// frame. Nothing the game does can cost less than this on the same driver.
//   window-floor FRAMES [WIDTH HEIGHT]
// Built and run by bench/startup/window-memory (FLOOR=1); not part of the game.
#include <GLES2/gl2.h>
#include <GLFW/glfw3.h>
#include <stdlib.h>

static const char* kVertex =
    "attribute vec2 p; varying vec2 t; void main() { t = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }";
static const char* kFragment =
    "precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }";

static GLuint Shader(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, NULL);
    glCompileShader(s);
    return s;
}

int main(int argc, char** argv) {
    int frames = argc > 1 ? atoi(argv[1]) : 600;
    int tw = argc > 3 ? atoi(argv[2]) : 0;
    int th = argc > 3 ? atoi(argv[3]) : 0;
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    GLFWwindow* window = glfwCreateWindow(1280, 720, "window-floor", NULL, NULL);
    if (window == NULL) return 2;
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    GLuint program = 0;
    if (tw > 0 && th > 0) {
        program = glCreateProgram();
        glAttachShader(program, Shader(GL_VERTEX_SHADER, kVertex));
        glAttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragment));
        glBindAttribLocation(program, 0, "p");
        glLinkProgram(program);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        size_t bytes = (size_t)tw * (size_t)th * 4;
        unsigned char* pixels = malloc(bytes);
        if (pixels == NULL) return 3;
        for (size_t i = 0; i < bytes; ++i) pixels[i] = (unsigned char)(i * 7);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        free(pixels);
    }
    static const float kQuad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    for (int i = 0; i < frames && !glfwWindowShouldClose(window); ++i) {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (program != 0) {
            glUseProgram(program);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kQuad);
            glEnableVertexAttribArray(0);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
