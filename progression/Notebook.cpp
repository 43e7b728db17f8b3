/*
 * Keeps the notebook's unlocked slots and slides its window in and out with one dragon's page on
 * show. Slots are the buttons in unlocking order, entries are the dragons' pages, and slotEntry
 * leads from the first to the second. Two sequences run side by side: motion moves the window and
 * change swaps the model, and each is stopped before its successor starts. newInfo, which the
 * new-defender scene can set too, makes the button blink until the book is opened.
 */
#include "progression/Notebook.h"

#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/PauseButton.h"
#include "progression/GameSettings.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
// Guards each use of an entry as an index into model; -1 stands for no page.
bool IsEntry(int entry) { return entry >= 0 && entry < Notebook::kEntries; }

// The animator may sit on the model itself or on a child; the true finds it on inactive children
// too.
engine::Animator* AnimatorOf(engine::GameObject& model) {
    if (auto* own = model.GetComponent<engine::Animator>()) return own;
    return model.GetComponentInChildren<engine::Animator>(true);
}
}  // namespace

void Notebook::OnFirstFrame() {
    maxButtonIndex = GameSettings::NotebookIndex();
    ShowSlots();
    if (engine::Image* b = myButton.Get()) b->gameObject().SetActive(maxButtonIndex >= kButtonFromSlot);
    if (!newInfo) {
        if (engine::Image* mark = notification.Get()) mark->color = engine::Color(1, 1, 1, 0);
    }
    for (Entry& e : model) {
        if (engine::GameObject* m = e.model.Get()) m->SetActive(false);
    }
    if (engine::RectTransform* window = menuWindow.Get()) {
        window->anchoredPosition = windowOffScreenPos;
        window->gameObject().SetActive(false);
    }
    if (PauseButton* pause = PauseButton::instance.Get()) {
        // The pause button may outlive this notebook, so the callback holds a handle and checks
        // it. Resuming the game closes a book that is still open.
        engine::Handle<Notebook> self = this;
        pause->onResumed.Add(*this, [self] {
            if (self && self->isOpen) self->StartMotion(self->LerpExit());
        });
    }
}

void Notebook::OnUpdate() {
    if (!newInfo) return;
    // A triangle wave from 0.33 up to 1.33 and back every two real seconds (above 1 is full).
    const float alpha = engine::Mathf::PingPong(static_cast<float>(engine::Time::RealTime()), 1) + 0.33f;
    const engine::Color blink(1, 1, 1, alpha > 1 ? 1 : alpha);
    if (engine::Image* mark = notification.Get()) mark->color = blink;
    if (engine::Image* b = myButton.Get()) b->color = blink;
}

// Only ever raises the stored slot. With 7 stored, 9 is written and starts the blinking, while 7
// or 4 returns early, so a repeated scene brings no false news.
void Notebook::SetMaxIndex(int index) {
    if (index < 0 || index >= kEntries) {
        engine::Log::Warning("the notebook has no slot " + std::to_string(index) + "; nothing unlocked");
        return;
    }
    if (GameSettings::NotebookIndex() >= index) return;
    GameSettings::SetNotebookIndex(index);
    maxButtonIndex = index;
    ShowSlots();
    if (engine::Image* b = myButton.Get()) b->gameObject().SetActive(true);
    newInfo = true;
    engine::Trace::Event("notebook", {{"do", "unlock"}, {"index", index}});
}

void Notebook::ShowSlots() {
    for (int slot = 0; slot < kEntries; ++slot) {
        const Slot& s = button[slot];
        const bool unlocked = SlotUnlocked(slot);
        if (engine::Button* b = s.button.Get()) b->interactable = unlocked;
        if (engine::GameObject* look = s.unlockedLook.Get()) look->SetActive(unlocked);
        if (engine::GameObject* look = s.lockedLook.Get()) look->SetActive(!unlocked);
    }
}

engine::Vec3 Notebook::ButtonPosition() const {
    const engine::Image* b = myButton.Get();
    const engine::RectTransform* rect = b != nullptr ? b->GetComponent<engine::RectTransform>() : nullptr;
    return rect != nullptr ? rect->WorldPosition() : engine::Vec3{};
}

// The way back from entry to slot, by search through slotEntry; -1 when no slot holds the entry.
int Notebook::SlotOf(int entry) const {
    for (int slot = 0; slot < kEntries; ++slot) {
        if (slotEntry[slot] == entry) return slot;
    }
    return -1;
}

void Notebook::Open() {
    if (isOpen) return;
    // Remembered before newInfo is cleared, because the choice of the page below still depends on
    // it.
    const bool fresh = newInfo;
    if (newInfo) {
        if (engine::Image* mark = notification.Get()) mark->color = engine::Color(1, 1, 1, 0);
        if (engine::Image* b = myButton.Get()) b->color = engine::Color::White();
        newInfo = false;
    }
    engine::Trace::Event("notebook", {{"do", "open"}});
    StartMotion(LerpEnter());
    // The book opens on the newest page when there is news, else where it was left (the first page
    // the first time).
    if (maxButtonIndex < 0) return;
    int entry = lastSelected;
    // With news and slot 9 the newest, this takes slotEntry[9]. Without news it falls back to
    // slotEntry[0] if no page was shown before or its slot is locked.
    if (fresh || !IsEntry(entry) || !SlotUnlocked(SlotOf(entry))) entry = slotEntry[fresh ? maxButtonIndex : 0];
    SelectModel(entry);
}

void Notebook::Close() {
    if (!isOpen) return;
    StartMotion(LerpExit());
}

// Opening and closing both write the window's position, so the running slide is stopped before the
// next one starts.
void Notebook::StartMotion(engine::Sequence sequence) {
    StopSequence(motion);
    motion = StartSequence(std::move(sequence));
}

void Notebook::Slide(engine::Vec2 from, engine::Vec2 to, float t) {
    if (engine::RectTransform* window = menuWindow.Get())
        window->anchoredPosition = engine::Mathf::Lerp(from, to, engine::Mathf::SmootherStep(t));
}

engine::Sequence Notebook::LerpEnter() {
    isOpen = true;
    if (engine::RectTransform* window = menuWindow.Get()) window->gameObject().SetActive(true);
    // Unscaled time lets the book slide while the game is paused. The loop has no end condition of
    // its own: the step that reaches 1 puts the window exactly at its goal and returns.
    for (float t = 0;; t += engine::Time::UnscaledDeltaTime() / kSlideSeconds) {
        if (t >= 1) {
            Slide(windowOffScreenPos, windowOnScreenPos, 1);
            co_return;
        }
        Slide(windowOffScreenPos, windowOnScreenPos, t);
        co_await engine::NextFrame();
    }
}

engine::Sequence Notebook::LerpExit() {
    // Closing can be asked for twice; only the call that finds the book open is traced.
    const bool wasOpen = isOpen;
    isOpen = false;
    if (wasOpen) engine::Trace::Event("notebook", {{"do", "close"}});
    // A page change still waiting for its frame would otherwise show its model again on the
    // closing book.
    StopSequence(change);
    co_await ClearModel();
    ShowTexts(-1);
    MarkChosen(-1);
    for (float t = 0;; t += engine::Time::UnscaledDeltaTime() / kSlideSeconds) {
        if (t >= 1) {
            Slide(windowOnScreenPos, windowOffScreenPos, 1);
            // Switched off only after the slide, so the window stays visible all the way out.
            if (engine::RectTransform* window = menuWindow.Get()) window->gameObject().SetActive(false);
            co_return;
        }
        Slide(windowOnScreenPos, windowOffScreenPos, t);
        co_await engine::NextFrame();
    }
}

// Puts away the model shown last. The reset trigger needs a frame in which the animator is still
// active to take effect, so the model is hidden only after the wait. lastSelected is kept, which
// lets Open return to the same page.
engine::Sequence Notebook::ClearModel() {
    if (!IsEntry(lastSelected)) co_return;
    engine::Handle<engine::GameObject> shown = model[lastSelected].model;
    if (engine::GameObject* m = shown.Get()) {
        if (engine::Animator* animator = AnimatorOf(*m)) animator->SetTrigger(kResetTrigger);
    }
    co_await engine::NextFrame();
    if (engine::GameObject* m = shown.Get()) m->SetActive(false);
}

void Notebook::SelectModel(int entry) {
    // May cut a change short during its one frame of waiting. That leaves lastSelected on the old
    // entry, so the next change still hides the right model.
    StopSequence(change);
    change = StartSequence(ChangeModel(entry));
    ShowTexts(entry);
    MarkChosen(entry);
    if (IsEntry(entry)) engine::Trace::Event("notebook", {{"do", "page"}, {"entry", entry}, {"slot", SlotOf(entry)}});
}

engine::Sequence Notebook::ChangeModel(int entry) {
    co_await ClearModel();
    if (!IsEntry(entry)) co_return;
    if (engine::GameObject* m = model[entry].model.Get()) {
        m->SetActive(true);
        engine::Animator* animator = AnimatorOf(*m);
        if (animator != nullptr && animator->HasState(kShowState)) animator->Play(kShowState);
    }
    // Set in the same step that shows the model, with no wait between, so lastSelected names the
    // model that has to be cleared next.
    lastSelected = entry;
}

void Notebook::MarkChosen(int entry) {
    // No slot equals -1, so an unknown entry turns all the rings off; LerpExit uses this.
    const int chosen = IsEntry(entry) ? SlotOf(entry) : -1;
    for (int slot = 0; slot < kEntries; ++slot) {
        if (engine::GameObject* ring = button[slot].chosenLook.Get()) ring->SetActive(slot == chosen);
    }
}

void Notebook::ShowTexts(int entry) {
    const TextLanguage language = Texts::PortugueseElseEnglish();
    const bool known = IsEntry(entry);
    if (engine::Label* name = nameText.Get()) name->text = known ? Texts::Get(model[entry].nameKey, language) : "";
    if (engine::Label* text = description.Get())
        text->text = known ? Texts::Get(model[entry].descriptionKey, language) : "";
}

// Turns through slots 0 to maxButtonIndex and wraps at both ends; with no page shown yet it starts
// at slot 0.
void Notebook::TurnPage(int step) {
    if (maxButtonIndex < 0) return;
    const int count = maxButtonIndex + 1;
    int slot = IsEntry(lastSelected) ? SlotOf(lastSelected) : -1;
    // A remainder can be negative in C++, so count is added and the remainder taken again. With 5
    // slots, a step of -1 from slot 0 gives -1, then 4; a step of 1 from slot 4 gives 0.
    slot = slot < 0 ? 0 : ((slot + step) % count + count) % count;
    SelectModel(slotEntry[slot]);
}

}  // namespace kivalor
