#pragma once
// The dialogue box of a scene and the success window of a won day: it queues a conversation's
// sentences in the player's language and types them letter by letter while the mascot speaks in
// short vowel beeps. The continue control completes a sentence being typed or shows the next one;
// while a conversation is open the day's clock, the alarms, the spawns and the rogues wait.
#include <deque>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "story/DialogueObject.h"
#include "story/DialogueWindowRig.h"

namespace engine {
class Animator;
class Label;
class RectTransform;
}  // namespace engine

namespace kivalor {

class DialogueSystem : public engine::Component {
public:
    // The mascot's high voice, for sentences marked "/f".
    static constexpr engine::Vec2 kHighVoice{1.4f, 1.5f};
    static constexpr engine::Vec2 kDay19WindowPosition{-50, -800};
    static constexpr int kCrystalLessonDay = 19;
    static constexpr float kNextSceneDelay = 0.2f;
    // The window's animations call this at the end of their opening, to type the first sentence.
    static constexpr std::string_view kFirstSentenceEvent = DialogueWindowRig::kDisplayNextSentence;

    static inline engine::Handle<DialogueSystem> instance;
    // False while a dialogue is open: the day's clock, the alarms and the spawns wait.
    static inline bool isClosed = true;

    engine::Handle<engine::RectTransform> dialogueWindow;
    // Where sentences are typed: the dialogue window's label, then (after SuccessDialogue) the
    // success window's.
    engine::Handle<engine::Label> textWindow;
    engine::Handle<engine::Label> successText;
    engine::Handle<engine::Label> dayText;
    engine::Handle<engine::Label> thanksText;
    // The window's animation: switch "isOpen", state "Success".
    engine::Handle<engine::Animator> myAnimator;
    engine::Handle<engine::GameObject> continueButton;
    // Catches every press on the battlefield while a conversation is open.
    engine::Handle<engine::GameObject> blockScreen;

    DialogueObject currentDialogue;
    std::deque<std::string> sentenceQueue;
    std::string currentSentence;
    bool isTyping = false;
    bool nextPressed = false;
    bool mobilePlatform = false;
    // (0, 0): the sound board's own range.
    engine::Vec2 pitchRange;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAnimationEvent(std::string_view eventName) override;

    // Opens the conversation; ends once it is closed. Run it on the caller's own component.
    engine::Sequence StartDialogue(DialogueObject dialogue);
    // The success window with this conversation; its next control moves on to the next scene.
    void SuccessDialogue(const DialogueObject& dialogue);
    // The same, with a conversation of data/dialogue named by its id ("success.day1"); a day whose
    // line is missing gets the line of any day (kAnyDaySuccess), never an empty window.
    void SuccessDialogue(const std::string& key);
    static constexpr const char* kAnyDaySuccess = "success.anyDay";
    // The continue control: completes the sentence being typed, or types the next, or closes.
    void DisplayNextSentence();
    // The success window's next control: completes the sentence being typed, or (once) asks for
    // the next scene.
    void SuccessWindowNext();

private:
    engine::Sequence TypeSentence(std::string sentence);
    void CompleteSentence();
    void StopTyping();
    void Enqueue(const DialogueObject& dialogue);
    void SetText(const std::string& text) const;

    engine::SequenceHandle typing;
};

}  // namespace kivalor
