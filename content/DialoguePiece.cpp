/*
 * Assembles the dialogue canvas: a root carrying the dialogue system and its animator, a
 * full-screen press blocker, the conversation window and the closed success window. Each builder
 * stores the parts it makes in the system's fields, through which the system reaches them later.
 * Control comes back the other way through the two buttons, whose presses call the system. The
 * system therefore has to be added to the root before either window is built.
 */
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
#include "story/DialogueWindowRig.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

// Above the battle's interface canvas, which sorts at 100.
constexpr int kDialogueOrder = 400;
const Vec2 kTop{0.5f, 1};
const Vec2 kBottomRight{1, 0};
constexpr Vec2 kPortraitSize{250, 250};

// Fills the system's window, text and continue button fields. Unlike the success window, this one
// is left active when the build ends.
void BuildWindow(engine::Scene& s, GameObject& root, DialogueSystem& dialogue) {
    // The button's callback outlives this function, so it captures a handle by value and tests it
    // on each press. Once the system is gone a press does nothing, where a captured reference
    // would dangle.
    engine::Handle<DialogueSystem> self = dialogue;
    engine::Image& window = UiKit::Panel(s, root, "Window", kTop, {40, -345}, {1400, 290});  // below the egg bar
    dialogue.dialogueWindow = window.GetComponent<engine::RectTransform>();
    // The speaker (every conversation is the mascot's) in its round frame, over the window's left edge.
    GameObject& face = UiKit::Widget(s, window.gameObject(), "Portrait", {0, 0.5f}, {130, 12}, kPortraitSize);
    UiKit::Picture(face, "campaign/portrait_mascot", engine::Color::White());
    dialogue.textWindow = UiKit::Text(s, window.gameObject(), "Text", {0, 0.5f}, {780, 22}, {1020, 210}, "", 40,
                                      TextAnchor::MiddleLeft, UiKit::kInk);
    engine::Button& next =
        UiKit::TranslatedButton(s, window.gameObject(), "Continue", kBottomRight, {-160, 36}, {240, 80},
                                "dialogue.continue", Rule::EnglishElsePortuguese, 34, UiKit::kGold, [self] {
                                    if (self) self->DisplayNextSentence();
                                });
    // The system is given the button's whole object, not the Button component, so it can be shown
    // or hidden together with its caption.
    dialogue.continueButton = next.gameObject();
}

void BuildSuccessWindow(engine::Scene& s, GameObject& root, DialogueSystem& dialogue) {
    engine::Handle<DialogueSystem> self = dialogue;
    // To the right of the middle: the mascot's close-up stands at the bottom left.
    engine::Image& window = UiKit::Panel(s, root, "Success Window", UiKit::kCentre, {230, 40}, {1100, 640});
    GameObject& w = window.gameObject();
    // The day's title on a ribbon over the window's top edge (its words are set when it opens).
    GameObject& ribbon = UiKit::Widget(s, w, "Day Ribbon", kTop, {0, 0}, {720, 140});
    // The ribbon is only decoration, so it is taken out of press detection and cannot swallow a
    // press meant for something under it.
    UiKit::Picture(ribbon, "campaign/ribbon", engine::Color::White()).raycastTarget = false;
    dialogue.dayText = UiKit::Text(s, ribbon, "Day Title", UiKit::kCentre, {0, 14}, {480, 110}, "", 72,
                                   TextAnchor::MiddleCenter, UiKit::kLightInk);
    dialogue.successText =
        UiKit::Text(s, w, "Success Line", UiKit::kCentre, {0, 30}, {940, 260}, "", 40, TextAnchor::MiddleCenter);
    dialogue.thanksText = UiKit::Text(s, w, "Thanks", UiKit::kCentre, {0, -115}, {900, 70}, "", 46,
                                      TextAnchor::MiddleCenter, UiKit::kTitle);
    UiKit::TranslatedButton(s, w, "Next", {0.5f, 0}, {0, 90}, {300, 96}, "dialogue.next", Rule::EnglishElsePortuguese,
                            40, UiKit::kGold, [self] {
                                if (self) self->SuccessWindowNext();
                            });
    // Closed only after its parts are made and wired. They are hidden along with it, while the
    // system's fields already refer to them, so opening the window takes no more than activating
    // this one object.
    w.SetActive(false);
}
}  // namespace

// Returns the system with its animator, blocker and both windows already wired, so a caller can
// use it without further setup.
DialogueSystem& DialoguePiece::Build(engine::Scene& s) {
    GameObject& root = UiKit::ScreenCanvas(s, "Dialogue System", kDialogueOrder);
    auto& dialogue = root.AddComponent<DialogueSystem>();
    dialogue.myAnimator = root.AddComponent<engine::Animator>(DialogueWindowRig::kRig);

    // Made before the windows, so that it comes ahead of them among the root's children. As it
    // covers the whole screen and takes presses, placed over them it would block their buttons
    // too.
    GameObject& blocker = UiKit::Cover(s, root, "Block Screen");
    UiKit::Picture(blocker, "", engine::Color(0, 0, 0, 0));  // invisible, yet it takes every press
    // Starts inactive, since an active blocker would hold back presses even while no one is
    // talking.
    blocker.SetActive(false);
    dialogue.blockScreen = blocker;

    BuildWindow(s, root, dialogue);
    BuildSuccessWindow(s, root, dialogue);
    return dialogue;
}

}  // namespace kivalor
