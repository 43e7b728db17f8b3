/*
 * Builds the Tutorial component of a battle scene with its hidden hands, square highlight and
 * repeat window, and fills in the conversations that belong to the given day. Build comes first
 * and returns the Tutorial; Connect then takes it and fills in references to objects it looks up
 * in the scene. Connect searches once, at the moment it is called, and leaves a field as it was
 * when its object is not found, so the objects must exist by then.
 */
#include "content/TutorialPiece.h"

#include <string>

#include "battle/GameStatus.h"
#include "battle/Templates.h"
#include "content/FieldParts.h"
#include "content/UiKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "progression/CrystalManagerUI.h"
#include "story/DialogueLibrary.h"
#include "story/DialogueSystem.h"
#include "story/HandCursorRig.h"
#include "story/RepeatWindow.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

constexpr int kHandOrder = 950;                  // over the mascot, even at its closest
constexpr int kSquaresOrder = 6;                 // over the field's squares and markers, under whoever stands there
constexpr int kScreenHandOrder = 380;            // over the crystal screen, under the dialogue box
constexpr int kRepeatOrder = 450;                // over the opening's veil and the dialogue box, under the pause
constexpr engine::Vec3 kLessonSquares{3, 3, 0};  // row 3, columns 1 to 5
constexpr int kLessonDialogues = 10;             // the first day's
constexpr int kDay4Dialogues = 3;
constexpr int kLastStageDialogues = 4;  // day 30's
constexpr int kEndingDialogues = 7;     // the ending's (scene 31)
constexpr int kRogueDay = 12;
constexpr int kRogueDialogues = 6;
constexpr const char* kRogueTemplate = "rogue";
constexpr int kCrystalDay = 19;
constexpr int kCrystalDialogues = 5;

// The hand's rig: the root is put with the fingertip on the point shown, the clips move the glove.
engine::Animator& HandRig(engine::Scene& s, GameObject* parent) {
    GameObject& root = s.CreateObject("Hand Cursor", parent);
    // The group sorts the ring (0) and the glove (1) as one unit at kHandOrder; their own small
    // orders matter just between the two.
    root.AddComponent<engine::SortingGroup>().sortingOrder = kHandOrder;
    auto& rig = root.AddComponent<engine::Animator>(HandCursorRig::kRig);
    FieldParts::Picture(root, "Ring", "story/hand_ring", {0, 0, 0}, 0).gameObject().SetActive(false);
    // An object between the root and the glove, so that a clip can move the hand without changing
    // the point the root was put on.
    GameObject& hand = s.CreateObject("Hand", &root);
    FieldParts::Picture(hand, "Glove", "story/hand_point", {0, 0, 0}, 1);
    root.SetActive(false);
    return rig;
}

// Makes two separate rigs, one standing in the scene and one shown through a canvas. A change in
// HandRig reaches both, but at run time they are placed and activated separately.
void BuildHand(engine::Scene& s, Tutorial& tutorial) {
    tutorial.handCursor = HandRig(s, nullptr);
    // The same hand over the screens' panels (under the dialogue box), where a lesson points into one.
    GameObject& canvas = UiKit::ScreenCanvas(s, "Hand Over Screens", kScreenHandOrder);
    GameObject& holder = UiKit::Widget(s, canvas, "Hand View", UiKit::kCentre, {0, 0}, {1, 1});
    auto& view = holder.AddComponent<engine::ModelView>();
    view.origin = {0.5f, 0.5f};
    tutorial.screenHandCursor = HandRig(s, &holder);
    // Comes after HandRig, so that the hand's objects are already under the holder when the view
    // adopts them.
    view.Adopt();
}

void BuildLessonSquares(engine::Scene& s, Tutorial& tutorial) {
    GameObject& root = s.CreateObject("Lesson Squares");
    // One picture serves the whole row: its x of 3 is the middle of columns 1 to 5.
    root.transform().SetPosition(kLessonSquares);
    root.AddComponent<engine::Animator>(LessonSquareRig::kRig);
    FieldParts::Picture(root, "Glow", "story/lesson_square", {0, 0, 0}, kSquaresOrder);
    root.SetActive(false);
    tutorial.tutoGrid = root;
}

}  // namespace

// The answer is copied into both buttons' callbacks and runs long after this function has
// returned, so whatever it captures must still be valid then, or be checked as Build does with its
// handle. A press passes true for yes and false for no; closing the window is left to the answer.
TutorialPiece::RepeatWindowParts TutorialPiece::BuildRepeatWindow(engine::Scene& s,
                                                                  std::function<void(bool repeat)> answer) {
    GameObject& canvas = UiKit::ScreenCanvas(s, "Repeat Canvas", kRepeatOrder);
    engine::Image& window = UiKit::Panel(s, canvas, "Repeat Window", UiKit::kCentre, {0, 0}, RepeatWindow::kSize);
    GameObject& w = window.gameObject();
    RepeatWindowParts parts;
    parts.window = w.GetComponent<engine::RectTransform>();
    // Laid out at full size; the window's opening scales this with it.
    GameObject& contents = UiKit::Widget(s, w, "Contents", UiKit::kCentre, {0, 0}, RepeatWindow::kSize);
    // The designed question, which every language but English keeps where a scene sets no text.
    parts.label = UiKit::Text(s, contents, "Question", {0.5f, 1}, {0, -200}, {740, 260},
                              Tutorial::kRepeatQuestionPortuguese, 58, engine::TextAnchor::MiddleCenter, UiKit::kTitle);
    // Both buttons are 280 wide and centred 175 from the middle, so yes covers -315 to -35 and no
    // covers 35 to 315, with a gap of 70 between them.
    UiKit::TranslatedButton(s, contents, RepeatWindow::kYesButton, {0.5f, 0}, {-175, 130}, {280, 110}, "menu.yes",
                            Rule::EnglishElsePortuguese, 46, UiKit::kGold, [answer] { answer(true); });
    UiKit::TranslatedButton(s, contents, RepeatWindow::kNoButton, {0.5f, 0}, {175, 130}, {280, 110}, "menu.no",
                            Rule::EnglishElsePortuguese, 46, UiKit::kSky, [answer] { answer(false); });
    w.SetActive(false);
    return parts;
}

Tutorial& TutorialPiece::Build(engine::Scene& s, int day) {
    Tutorial& tutorial = s.CreateObject("Tutorial").AddComponent<Tutorial>();
    BuildHand(s, tutorial);
    BuildLessonSquares(s, tutorial);
    // The window is an object apart from the Tutorial, so its buttons may still be there when the
    // Tutorial is gone. The handle can be tested at the press, which a captured reference could
    // not.
    engine::Handle<Tutorial> self = tutorial;
    const RepeatWindowParts window = BuildRepeatWindow(s, [self](bool repeat) {
        if (self) self->RepeatTutorial(repeat);
    });
    tutorial.repeatWindow = window.window;
    tutorial.repeatLabel = window.label;
    // Stays 0 on a day without a scripted conversation, and the dialogue list is then left empty.
    int lessonDialogues = 0;
    if (day == 1) lessonDialogues = kLessonDialogues;
    if (day == 4) lessonDialogues = kDay4Dialogues;
    if (day == Tutorial::kLastStageDay) lessonDialogues = kLastStageDialogues;
    if (day == Tutorial::kEndingDay) lessonDialogues = kEndingDialogues;
    // Keys count from 0 and carry the day's number: day 4 loads lesson.day4_0 to lesson.day4_2.
    // Raising one of the counts above needs a conversation under the next key.
    for (int i = 0; i < lessonDialogues; ++i)
        tutorial.dialogue.push_back(
            DialogueLibrary::Get("lesson.day" + std::to_string(day) + "_" + std::to_string(i)));
    // These go into a list of their own, apart from the day's dialogue. The keys have day12
    // written out, so moving kRogueDay does not move them.
    if (day == kRogueDay) {
        for (int i = 0; i < kRogueDialogues; ++i)
            tutorial.rogueIntroDialogue.push_back(DialogueLibrary::Get("lesson.day12_" + std::to_string(i)));
        // Without such a template the prefab stays unset, while the conversations are loaded all
        // the same.
        if (const TemplateInfo* rogue = Templates::Find(kRogueTemplate)) tutorial.roguePrefab = rogue->prefab;
    }
    if (day == kCrystalDay) {
        for (int i = 0; i < kCrystalDialogues; ++i)
            tutorial.crystalDialogue.push_back(DialogueLibrary::Get("lesson.day19_" + std::to_string(i)));
    }
    return tutorial;
}

// Takes over what other builders made. The board is passed in and stored as it is; the rest is
// searched for by type.
void TutorialPiece::Connect(engine::Scene& s, Tutorial& tutorial, GameObject* checkerBoard) {
    tutorial.checkerBoard = checkerBoard;
    // Reads the bar as it is set now: one given to GameStatus later does not reach the tutorial.
    // The same goes for the other fields taken here.
    if (GameStatus* status = s.FindObjectOfType<GameStatus>(true)) tutorial.timeBar = status->timeBar;
    if (DialogueSystem* box = s.FindObjectOfType<DialogueSystem>(true)) tutorial.blockScreen = box->blockScreen;
    if (CrystalManagerUI* crystals = s.FindObjectOfType<CrystalManagerUI>(true))
        tutorial.crystalOkButton = crystals->playControl;
    // Buttons of other eggs are passed over. If several share a type, the last one found is kept.
    for (DefenderButton* button : s.FindObjectsOfType<DefenderButton>(true)) {
        if (button->myDefenderType == Egg::Ruby) tutorial.rubyButton = button->myAnimator;
        if (button->myDefenderType == Egg::Plant) tutorial.plantButton = button->myAnimator;
    }
}

}  // namespace kivalor
