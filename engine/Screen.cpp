/*
 * Holds the surface size and DPI in file-wide variables, with defaults until the setters run.
 */
#include "engine/Screen.h"

namespace engine {

namespace {
int gWidth = 1280;
int gHeight = 720;
float gDpi = 96;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }
float Screen::Dpi() { return gDpi; }
// Raises each side to at least 1, so -5 becomes 1.
void Screen::SetSize(int width, int height) {
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { gDpi = dpi; }

}  // namespace engine
