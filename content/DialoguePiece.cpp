#include "content/DialoguePiece.h"

#include "content/UiKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "story/DialogueSystem.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

constexpr int kDialogueOrder = 400;
const Vec2 kTop{0.5f, 1};
const Vec2 kBottomRight{1, 0};

void BuildWindow(engine::Scene& s, GameObject& root, DialogueSystem& dialogue) {
    engine::Handle<DialogueSystem> self = dialogue;
    engine::Image& window = UiKit::Panel(s, root, "Window", kTop, {40, -345}, {1400, 290});  // below the egg bar
    dialogue.dialogueWindow = window.GetComponent<engine::RectTransform>();
    GameObject& face = UiKit::Widget(s, window.gameObject(), "Mascot", {0, 0.5f}, {120, 0}, {170, 170});
    UiKit::Picture(face, "campaign/circle", engine::Color::FromBytes(92, 178, 96));
    UiKit::Text(s, face, "Mascot Eyes", UiKit::kCentre, {0, 10}, {170, 80}, "• •", 64, TextAnchor::MiddleCenter,
                UiKit::kInk);
    dialogue.textWindow = UiKit::Text(s, window.gameObject(), "Text", {0, 0.5f}, {760, 14}, {1060, 220}, "", 40,
                                      TextAnchor::MiddleLeft, UiKit::kInk);
    engine::Button& next =
        UiKit::TranslatedButton(s, window.gameObject(), "Continue", kBottomRight, {-150, 20}, {240, 80},
                                "dialogue.continue", Rule::EnglishElsePortuguese, 34, UiKit::kAccent, [self] {
                                    if (self) self->DisplayNextSentence();
                                });
    dialogue.continueButton = next.gameObject();
}

void BuildSuccessWindow(engine::Scene& s, GameObject& root, DialogueSystem& dialogue) {
    engine::Handle<DialogueSystem> self = dialogue;
    // To the right of the middle: the mascot's close-up stands at the bottom left.
    engine::Image& window = UiKit::Panel(s, root, "Success Window", UiKit::kCentre, {230, 40}, {1100, 640});
    GameObject& w = window.gameObject();
    dialogue.dayText =
        UiKit::Text(s, w, "Day Title", kTop, {0, -90}, {900, 110}, "", 84, TextAnchor::MiddleCenter, UiKit::kAccent);
    dialogue.successText =
        UiKit::Text(s, w, "Success Line", UiKit::kCentre, {0, 30}, {940, 260}, "", 40, TextAnchor::MiddleCenter);
    dialogue.thanksText = UiKit::Text(s, w, "Thanks", UiKit::kCentre, {0, -115}, {900, 70}, "", 44,
                                      TextAnchor::MiddleCenter, UiKit::kCalm);
    UiKit::TranslatedButton(s, w, "Next", {0.5f, 0}, {0, 90}, {300, 96}, "dialogue.next", Rule::EnglishElsePortuguese,
                            40, UiKit::kAccent, [self] {
                                if (self) self->SuccessWindowNext();
                            });
    w.SetActive(false);
}
}  // namespace

DialogueSystem& DialoguePiece::Build(engine::Scene& s) {
    GameObject& root = UiKit::ScreenCanvas(s, "Dialogue System", kDialogueOrder);
    auto& dialogue = root.AddComponent<DialogueSystem>();
    dialogue.myAnimator = root.AddComponent<engine::Animator>("dialogue_window");

    GameObject& blocker = UiKit::Cover(s, root, "Block Screen");
    UiKit::Picture(blocker, "", engine::Color(0, 0, 0, 0));  // invisible, yet it takes every press
    blocker.SetActive(false);
    dialogue.blockScreen = blocker;

    BuildWindow(s, root, dialogue);
    BuildSuccessWindow(s, root, dialogue);
    return dialogue;
}

}  // namespace kivalor
