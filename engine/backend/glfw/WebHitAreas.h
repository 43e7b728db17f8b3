#pragma once
// The page's view of the controls (a debug query for browser tests): once installed,
// `window.kivalor.hitAreas()` answers HitAreas::Json for the frame on screen, in CSS pixels.
// Does nothing natively.
namespace engine {

class WebHitAreas {
public:
    static void Install();
};

}  // namespace engine
