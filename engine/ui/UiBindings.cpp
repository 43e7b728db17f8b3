/*
 * Gives the animation system named float setters for UI components: position and size of a
 * RectTransform, colour and enabled state of an Image or Label, and whether a Button is
 * interactable. Each setter writes one value straight to the component it is handed.
 * EnsureRegistered may be called repeatedly, as only the first call registers.
 */
#include "engine/ui/UiBindings.h"

#include <string>

#include "engine/AnimationBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// T needs a color with r, g, b and a, and a SetEnabled method. Each channel has its own setter, so
// animating alpha alone leaves the other three as they were.
template <class T>
void RegisterGraphic(const std::string& component) {
    AnimationBindings::Register<T>(component, "color.r", [](T& g, float v) { g.color.r = v; });
    AnimationBindings::Register<T>(component, "color.g", [](T& g, float v) { g.color.g = v; });
    AnimationBindings::Register<T>(component, "color.b", [](T& g, float v) { g.color.b = v; });
    AnimationBindings::Register<T>(component, "color.a", [](T& g, float v) { g.color.a = v; });
    // Animated values are floats, so on/off properties switch at one half: 0.49 is off, 0.5 is on.
    AnimationBindings::Register<T>(component, "enabled", [](T& g, float v) { g.SetEnabled(v >= 0.5f); });
}
}  // namespace

void UiBindings::EnsureRegistered() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::string rect = "RectTransform";
    AnimationBindings::Register<RectTransform>(rect, "anchoredPosition.x",
                                               [](RectTransform& r, float v) { r.anchoredPosition.x = v; });
    AnimationBindings::Register<RectTransform>(rect, "anchoredPosition.y",
                                               [](RectTransform& r, float v) { r.anchoredPosition.y = v; });
    AnimationBindings::Register<RectTransform>(rect, "sizeDelta.x",
                                               [](RectTransform& r, float v) { r.sizeDelta.x = v; });
    AnimationBindings::Register<RectTransform>(rect, "sizeDelta.y",
                                               [](RectTransform& r, float v) { r.sizeDelta.y = v; });
    RegisterGraphic<Image>("Image");
    RegisterGraphic<Label>("Label");
    AnimationBindings::Register<Button>("Button", "interactable",
                                        [](Button& b, float v) { b.interactable = v >= 0.5f; });
}

}  // namespace engine
