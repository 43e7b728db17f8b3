/*
 * Feeds a queue of sentences to a typing sequence. StartDialogue or SuccessDialogue fills the
 * queue, the window's animation event asks for the first sentence, and later presses complete the
 * current one or move on. isTyping decides which of the two a press does, so whatever ends the
 * typing must clear it and restore the pitch. When the queue is empty the dialogue window closes
 * through isClosed, which StartDialogue waits on; the success window asks the level loader for the
 * next scene instead.
 */
#include "story/DialogueSystem.h"

#include <string_view>

#include "audio/SoundBoard.h"
#include "battle/LevelLoader.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "story/DialogueLibrary.h"
#include "story/Texts.h"
#include "story/TypingRhythm.h"

namespace kivalor {

namespace {
// What follows the visible letters of a sentence being typed: laid out, but fully transparent, so
// the words never jump as they appear.
constexpr std::string_view kHiddenTag = "<color=#00000000>";
constexpr std::string_view kHighVoiceMarker = "/f";

// An unknown name gives null, and the letter is then typed without a sound.
const engine::AudioClipRef* BeepClip(const SoundBoard& board, std::string_view name) {
    if (name == "mascotBeepA") return &board.mascotBeepA;
    if (name == "mascotBeepE") return &board.mascotBeepE;
    if (name == "mascotBeepI") return &board.mascotBeepI;
    if (name == "mascotBeepO") return &board.mascotBeepO;
    if (name == "mascotBeepU") return &board.mascotBeepU;
    return nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void DialogueSystem::OnCreate() {
    instance = this;
    // The flag is static and outlives a scene: one left with a conversation open would otherwise
    // keep the next scene waiting.
    isClosed = true;
    sentenceQueue.clear();
    mobilePlatform = engine::Platform::IsMobile();
}

void DialogueSystem::OnFirstFrame() {
    const bool english = Texts::EnglishElsePortuguese() == TextLanguage::English;
    const LevelLoader* loader = LevelLoader::instance.Get();
    // Without a level loader the scene's own build index serves as the day.
    const int day = loader != nullptr ? loader->currentSceneIndex : gameObject().GetScene().BuildIndex();
    if (engine::Label* label = dayText.Get()) label->text = (english ? "Day " : "Dia ") + std::to_string(day);
    if (engine::Label* label = thanksText.Get()) label->text = english ? "Thank you!" : "Obrigado!";
    // The crystal lesson needs the middle of the screen for the crystal screen it explains.
    if (gameObject().GetScene().BuildIndex() == kCrystalLessonDay) {
        if (engine::RectTransform* window = dialogueWindow.Get()) window->anchoredPosition = kDay19WindowPosition;
    }
}

void DialogueSystem::OnAnimationEvent(std::string_view eventName) {
    if (eventName == kFirstSentenceEvent) DisplayNextSentence();
}

void DialogueSystem::SetText(const std::string& text) const {
    if (engine::Label* label = textWindow.Get()) label->text = text;
}

// The language is read as the sentences are queued, so a change made midway shows from the next
// conversation on.
void DialogueSystem::Enqueue(const DialogueObject& dialogue) {
    const bool english = Texts::EnglishElsePortuguese() == TextLanguage::English;
    for (const std::string& sentence : english ? dialogue.englishSentences : dialogue.sentences) {
        sentenceQueue.push_back(sentence);
    }
}

void DialogueSystem::StopTyping() {
    if (!isTyping) return;
    // A stopped TypeSentence never reaches its last lines, so the flag and the pitch are restored
    // here.
    StopSequence(typing);
    isTyping = false;
    pitchRange = {0, 0};
}

// The conversation is taken by value because the sequence outlives the call, and a reference could
// dangle after the first wait.
engine::Sequence DialogueSystem::StartDialogue(DialogueObject dialogue) {
    // A sentence still being typed belongs to the conversation before: it stops here.
    StopTyping();
    SetShown(blockScreen, true);
    isClosed = false;
    sentenceQueue.clear();
    currentDialogue = std::move(dialogue);
    SetText("");
    Enqueue(currentDialogue);
    engine::Trace::Event("dialogue",
                         {{"id", currentDialogue.id}, {"sentences", static_cast<int>(sentenceQueue.size())}});
    if (engine::Animator* animator = myAnimator.Get()) animator->SetBool(DialogueWindowRig::kIsOpen, true);
    // This only watches the flag; DisplayNextSentence does the closing. If another conversation
    // starts meanwhile, this one ends when that one closes.
    do {
        co_await engine::NextFrame();
    } while (!isClosed);
}

void DialogueSystem::SuccessDialogue(const DialogueObject& dialogue) {
    StopTyping();
    sentenceQueue.clear();
    if (engine::Label* label = successText.Get()) label->text.clear();
    Enqueue(dialogue);
    // From here SetText writes to the success label, which is why it was cleared directly above
    // while textWindow could still be the dialogue's.
    textWindow = successText;
    engine::Trace::Event("success_dialogue", {{"id", dialogue.id}});
    if (engine::Animator* animator = myAnimator.Get()) animator->Play(DialogueWindowRig::kSuccessState, 0);
}

void DialogueSystem::SuccessDialogue(const std::string& key) {
    // The fallback is used only if it exists itself; with both missing, Get supplies an empty
    // conversation.
    if (DialogueLibrary::Find(key) == nullptr && DialogueLibrary::Find(kAnyDaySuccess) != nullptr) {
        engine::Log::WarningOnce("dialogue:" + key, "dialogue: no conversation '" + key +
                                                        "'; the success window says " + kAnyDaySuccess + "'s line");
        SuccessDialogue(*DialogueLibrary::Find(kAnyDaySuccess));
        return;
    }
    SuccessDialogue(DialogueLibrary::Get(key));
}

void DialogueSystem::CompleteSentence() {
    StopTyping();
    SetText(currentSentence);
}

void DialogueSystem::DisplayNextSentence() {
    if (isTyping) {
        CompleteSentence();
        return;
    }
    if (!sentenceQueue.empty()) {
        currentSentence = sentenceQueue.front();
        sentenceQueue.pop_front();
        SetText(currentSentence);
        typing = StartSequence(TypeSentence(currentSentence));
        return;
    }
    SetText("");
    if (engine::Animator* animator = myAnimator.Get()) animator->SetBool(DialogueWindowRig::kIsOpen, false);
    SetShown(blockScreen, false);
    isClosed = true;
}

void DialogueSystem::SuccessWindowNext() {
    if (isTyping) {
        CompleteSentence();
        return;
    }
    // A second press while the scene change is pending must not ask for it again.
    if (nextPressed) return;
    nextPressed = true;
    if (LevelLoader* loader = LevelLoader::instance.Get()) loader->LoadNextScene(kNextSceneDelay);
}

engine::Sequence DialogueSystem::TypeSentence(std::string sentence) {
    isTyping = true;
    if (sentence.rfind(kHighVoiceMarker, 0) == 0) {
        sentence.erase(0, kHighVoiceMarker.size());
        // CompleteSentence shows currentSentence whole, so the marker has to go from it too.
        currentSentence = sentence;
        pitchRange = kHighVoice;
    }
    SetText("");
    // Steps go by code point, so an accented letter is one step although it takes two bytes in
    // UTF-8.
    const std::vector<char32_t> letters = engine::Utf8::Decode(sentence);
    std::size_t visible = 1;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        std::string shown = sentence;
        // The tag needs a byte position, not a letter count: in "Olá!" with three letters visible
        // it goes in at byte 4, as "á" takes two bytes, giving "Olá", the tag, then "!".
        shown.insert(engine::Utf8::ByteOffset(sentence, visible), kHiddenTag);
        SetText(shown);
        ++visible;
        const TypingStep step = TypingRhythm::For(letters[i], i + 1 == letters.size(), mobilePlatform);
        if (!step.beep.empty()) {
            if (SoundBoard* board = SoundBoard::instance.Get()) {
                if (const engine::AudioClipRef* clip = BeepClip(*board, step.beep))
                    board->PlayVoice(*clip, 0, pitchRange, 1);
            }
        }
        // A step with neither wait passes to the next letter in the same frame.
        if (step.seconds > 0) co_await engine::WaitSeconds{step.seconds};
        if (step.frames > 0) co_await engine::WaitFrames{step.frames};
    }
    // The last letter's wait is over by now; a press during it still counts as completing the
    // sentence.
    isTyping = false;
    pitchRange = {0, 0};
}

}  // namespace kivalor
