#pragma once
// The size of the drawing surface in pixels, as the backend reports it.
namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height);  // backend use
    static void SetDpi(float dpi);
};

}  // namespace engine
