#include "content/LoaderPiece.h"

#include "battle/LevelLoader.h"
#include "content/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
constexpr int kCurtainOrder = 1000;
constexpr int kClosingOrder = 1001;
// The closing message's ground, the ending's night sky; it fades in from clear.
constexpr engine::Color kClosingGround = engine::Color::FromBytes(20, 16, 34, 0);
// The curtain is wider and taller than any screen, so it covers the view wherever it comes to rest.
constexpr float kCurtainMargin = -260;
// The cloud bank along its lower edge (in the part below the screen once it rests): puffs side by
// side, each a little wider than its share so their edges overlap.
constexpr int kCloudPuffs = 5;
constexpr float kPuffOverlap = 1.25f;
constexpr float kPuffHeight = 300;
// Small clouds drifting in the curtain's sky: where (fractions of it) and how wide.
struct SkyCloud {
    engine::Vec2 at;
    float width;
};
constexpr SkyCloud kSkyClouds[] = {
    {{0.2f, 0.78f}, 300}, {{0.78f, 0.7f}, 380}, {{0.12f, 0.32f}, 260}, {{0.86f, 0.3f}, 240}};
constexpr float kCloudAspect = 0.55f;
constexpr engine::Vec2 kLogoAt{0, -10};
constexpr float kLogoScale = 0.8f;

void BuildCloudBank(engine::Scene& s, engine::GameObject& curtain) {
    const float share = 1.0f / kCloudPuffs;
    for (int i = 0; i < kCloudPuffs; ++i) {
        engine::GameObject& puff = s.CreateObject("Cloud Bank", &curtain);
        auto& rect = puff.AddComponent<engine::RectTransform>();
        const float centre = share * (static_cast<float>(i) + 0.5f);
        const float half = share * kPuffOverlap / 2;
        rect.anchorMin = {centre - half, 0};
        rect.anchorMax = {centre + half, 0};
        rect.pivot = {0.5f, 0};
        rect.sizeDelta = {0, kPuffHeight};
        UiKit::Picture(puff, "campaign/curtain_cloud", engine::Color::White());
    }
}

void BuildSkyClouds(engine::Scene& s, engine::GameObject& curtain) {
    int n = 0;
    for (const SkyCloud& cloud : kSkyClouds) {
        const char* sprite = n++ % 2 == 0 ? "background/cloud_1" : "background/cloud_2";
        engine::GameObject& o =
            UiKit::Widget(s, curtain, "Sky Cloud", cloud.at, {0, 0}, {cloud.width, cloud.width * kCloudAspect});
        UiKit::Picture(o, sprite, engine::Color(1, 1, 1, 0.9f)).preserveAspect = true;
    }
}
}  // namespace

LevelLoader& LoaderPiece::Build(engine::Scene& s) {
    auto& loader = s.CreateObject("Level Loader").AddComponent<LevelLoader>();

    // A sky comes down over the screen, led by a bank of clouds, with the game's title in it.
    engine::GameObject& curtainCanvas = UiKit::ScreenCanvas(s, "Curtain Canvas", kCurtainOrder);
    engine::GameObject& curtain = UiKit::Cover(s, curtainCanvas, "Curtain", kCurtainMargin);
    curtain.GetComponent<engine::RectTransform>()->anchoredPosition = {0, kCurtainWaitsAbove};
    UiKit::Picture(curtain, "campaign/curtain", engine::Color::White());
    BuildSkyClouds(s, curtain);
    BuildCloudBank(s, curtain);
    engine::GameObject& logo = UiKit::Logo(s, curtain, "Curtain Title", UiKit::kCentre, kLogoAt);
    logo.transform().SetLocalScale({kLogoScale, kLogoScale, 1});
    loader.transitionScreen = curtain;

    // In other languages than English the closing screen shows the label's own words.
    engine::GameObject& closingCanvas = UiKit::ScreenCanvas(s, "Closing Canvas", kClosingOrder);
    engine::GameObject& ground = UiKit::Cover(s, closingCanvas, "Closing Ground", kCurtainMargin);
    loader.closingGround = UiKit::Picture(ground, "", kClosingGround);
    ground.SetActive(false);
    engine::Label& closing = UiKit::Text(s, closingCanvas, "Thank You Text", UiKit::kCentre, {0, 0}, {1600, 300},
                                         Texts::Get("ending.closing", TextLanguage::Portuguese), 110,
                                         engine::TextAnchor::MiddleCenter, engine::Color(1, 1, 1, 0));
    closing.gameObject().SetActive(false);
    loader.thankYouText = closing;
    return loader;
}

}  // namespace kivalor
