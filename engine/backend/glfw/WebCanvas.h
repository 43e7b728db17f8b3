#pragma once
// The page's canvas in the browser: its backing store kept at CSS size times devicePixelRatio so
// the game is sharp on phones, the hidden-tab signal, and fullscreen. Does nothing natively.
namespace engine {

class WebCanvas {
public:
    static void Install();
    // Resizes the backing store when the page or the pixel ratio changed; call once per frame.
    static void MatchDisplaySize();
    static int PixelWidth();
    static int PixelHeight();
    static double CssWidth();
    static double CssHeight();
    static double PixelRatio();
    static void ToggleFullscreen();
    // Tells the page the first frame is on screen (the loading bar goes, tests start).
    static void ReportFirstFrame();
};

}  // namespace engine
