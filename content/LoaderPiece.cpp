#include "content/LoaderPiece.h"

#include "battle/LevelLoader.h"
#include "content/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
constexpr int kCurtainOrder = 1000;
constexpr int kClosingOrder = 1001;
// The curtain is wider and taller than any screen, so it covers the view wherever it comes to rest.
constexpr float kCurtainMargin = -260;
}  // namespace

LevelLoader& LoaderPiece::Build(engine::Scene& s) {
    auto& loader = s.CreateObject("Level Loader").AddComponent<LevelLoader>();

    engine::GameObject& curtainCanvas = UiKit::ScreenCanvas(s, "Curtain Canvas", kCurtainOrder);
    engine::GameObject& curtain = UiKit::Cover(s, curtainCanvas, "Curtain", kCurtainMargin);
    curtain.GetComponent<engine::RectTransform>()->anchoredPosition = {0, kCurtainWaitsAbove};
    UiKit::Picture(curtain, "campaign/curtain", engine::Color::White());
    UiKit::Text(s, curtain, "Curtain Title", UiKit::kCentre, {0, 0}, {900, 200}, "Kivalor", 120,
                engine::TextAnchor::MiddleCenter, engine::Color::FromBytes(242, 207, 122));
    loader.transitionScreen = curtain;

    // In other languages than English the closing screen shows the label's own words.
    engine::GameObject& closingCanvas = UiKit::ScreenCanvas(s, "Closing Canvas", kClosingOrder);
    engine::Label& closing = UiKit::Text(s, closingCanvas, "Thank You Text", UiKit::kCentre, {0, 0}, {1600, 300},
                                         Texts::Get("ending.closing", TextLanguage::Portuguese), 110,
                                         engine::TextAnchor::MiddleCenter, engine::Color(1, 1, 1, 0));
    closing.gameObject().SetActive(false);
    loader.thankYouText = closing;
    return loader;
}

}  // namespace kivalor
