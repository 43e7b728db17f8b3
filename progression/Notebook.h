#pragma once
// The notebook: the book of every dragon and enemy met so far, each page with its model, its name
// and a few lines about it, in English or Portuguese. Pages unlock as the campaign goes on (the
// highest slot unlocked is kept in the settings store), a blinking mark on the notebook's button
// tells of new ones until the book is opened, and the book slides in and out on real time, so it
// moves while the game is paused; resuming play slides it out.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace kivalor {

class Notebook : public engine::Component {
public:
    static constexpr int kEntries = 18;
    // At a scene's start the book's button shows only once this slot is unlocked.
    static constexpr int kButtonFromSlot = 4;
    static constexpr float kSlideSeconds = 0.7f;
    // The trigger that puts a page's model back to its first pose, and the state it shows itself in.
    static constexpr const char* kResetTrigger = "reset";
    static constexpr const char* kShowState = "notebook";

    // A slot's button and its looks: the kind's portrait when unlocked, a lock while not, and a ring
    // while its page is open.
    struct Slot {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::GameObject> unlockedLook;
        engine::Handle<engine::GameObject> lockedLook;
        engine::Handle<engine::GameObject> chosenLook;
    };
    // An entry's page: the model shown for it, and the keys of its name and text.
    struct Entry {
        engine::Handle<engine::GameObject> model;
        std::string nameKey;
        std::string descriptionKey;
    };

    static inline engine::Handle<Notebook> instance;
    // There are entries the player has not looked at (the button and its mark blink).
    static inline bool newInfo = false;

    engine::Handle<engine::RectTransform> menuWindow;
    engine::Handle<engine::Image> notification;
    engine::Handle<engine::Image> myButton;
    engine::Vec2 windowOffScreenPos{0, 0};
    engine::Vec2 windowOnScreenPos{0, 0};
    std::array<Entry, kEntries> model{};
    // By slot, in unlock order.
    std::array<Slot, kEntries> button{};
    // The entry each slot's button opens.
    std::array<int, kEntries> slotEntry{};
    engine::Handle<engine::Label> nameText;
    engine::Handle<engine::Label> description;

    // The entry whose page is shown; -1 for none.
    int lastSelected = -1;
    // The highest slot unlocked.
    int maxButtonIndex = -1;
    // From the start of the opening slide to the start of the closing one.
    bool isOpen = false;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Unlocks every slot up to index (kept in the settings store); slots never lock again.
    void SetMaxIndex(int index);
    void Notification() { newInfo = true; }
    void Open();
    void Close();
    // Closes the book (also when play resumes with it open).
    engine::Sequence LerpExit();
    // Shows an entry's page (a slot's button, with its entry); outside 0 to 17 it empties the page.
    void SelectModel(int entry);
    // The pages before and after the one shown, among the unlocked slots, round the book.
    void PreviousPage() { TurnPage(-1); }
    void NextPage() { TurnPage(1); }

    // Where the book's button is on the battlefield (a lesson points at it).
    engine::Vec3 ButtonPosition() const;
    // The slot holding an entry (-1 when none does).
    int SlotOf(int entry) const;
    bool SlotUnlocked(int slot) const { return slot >= 0 && slot <= maxButtonIndex; }

private:
    void ShowSlots();
    void TurnPage(int step);
    void StartMotion(engine::Sequence motion);
    engine::Sequence LerpEnter();
    engine::Sequence ChangeModel(int entry);
    // Puts the shown model back to its first pose, waits a frame and hides it.
    engine::Sequence ClearModel();
    void ShowTexts(int entry);
    void MarkChosen(int entry);
    void Slide(engine::Vec2 from, engine::Vec2 to, float t);

    engine::SequenceHandle motion{};
    engine::SequenceHandle change{};
};

}  // namespace kivalor
