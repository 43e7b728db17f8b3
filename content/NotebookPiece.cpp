/*
 * Builds the notebook's button and its sliding book once, and fills a Notebook component with what
 * it needs later: models, texts, slots, the new mark and the window's two positions. Two
 * numberings run through the code: models are stored by entry, index buttons by slot, and
 * slotEntry links them. The buttons' callbacks change nothing themselves; they pass the press
 * through a handle to the Notebook. Widgets made later lie over earlier ones, so the order of the
 * build calls is also the drawing order.
 */
#include "content/NotebookPiece.h"

#include <string>

#include "content/NotebookModels.h"
#include "content/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "progression/Notebook.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Handle;
using engine::TextAnchor;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

// Over the battlefield's interface, under the pause controls (which stay reachable over the book).
constexpr int kNotebookOrder = 450;
constexpr Vec2 kBookSize{1760, 800};
constexpr Vec2 kBookOpen{0, -70};
constexpr Vec2 kBookClosed{0, -1300};  // below the screen, however tall the screen is
constexpr Vec2 kPageSize{840, 720};
// Each 840-wide page centred 440 from the middle leaves 20 units of cover at the outer edge (880 -
// 860) and a 40-unit gap at the fold, which the 70-wide spine hides.
constexpr float kPageX = 440;
constexpr Vec2 kPicture{672, 480};  // the meadow picture's own shape
// The name between the page arrows, high enough that the arrows clear the book's button in the
// corner below (which the open book covers on a wide screen).
constexpr float kNameY = 118;
constexpr float kPitch = 126;  // between the index's slots
constexpr int kColumns = 6;
const Vec2 kBottomLeft{0, 0};
const Vec2 kTop{0.5f, 1};
const Vec2 kBottom{0.5f, 0};

GameObject& Page(engine::Scene& s, GameObject& book, const char* name, float x) {
    GameObject& page = UiKit::Widget(s, book, name, UiKit::kCentre, {x, 0}, kPageSize);
    UiKit::Picture(page, "notebook/page", engine::Color::White());
    return page;
}

engine::Button& RoundButton(engine::Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at,
                            const char* sprite, std::function<void()> press) {
    GameObject& o =
        UiKit::Widget(s, parent, name, anchor, at, {NotebookPiece::kControlSide, NotebookPiece::kControlSide});
    UiKit::Picture(o, sprite, engine::Color::White());
    auto& button = o.AddComponent<engine::Button>();
    button.onClick.Add(std::move(press));
    return button;
}

// A live model (or a still portrait) of an entry, standing in a picture.
void ModelIn(GameObject& picture, float height, float feet, Notebook::Entry* entry, int index) {
    auto& view = picture.AddComponent<engine::ModelView>();
    // The scale follows the picture's height: 480 gives 480 * 0.74 / 1.3, about 273 canvas units
    // per world unit, and a 124-unit slot about 71. A null entry means an index portrait: the
    // model is built without its animator and no notebook entry refers to it.
    view.scale = NotebookModels::Scale(height);
    view.origin = {0.5f, feet};
    GameObject& model = NotebookModels::Build(picture, index, entry != nullptr);
    view.Adopt();
    if (entry != nullptr) entry->model = model;
}

void BuildLeftPage(engine::Scene& s, GameObject& book, Notebook& notebook, Handle<Notebook> self) {
    GameObject& page = Page(s, book, "Left Page", -kPageX);
    GameObject& picture = UiKit::Widget(s, page, "Picture", kTop, {0, -36}, kPicture, {0.5f, 1});
    UiKit::Picture(picture, "notebook/stage", engine::Color::White());
    GameObject& stage = UiKit::Cover(s, picture, "Models");
    // The holders all cover the same stage and each gets a live model, indexed by entry and not by
    // slot. Entry 1, for example, has the id ruby and the keys notebook.ruby.name and
    // notebook.ruby.text.
    for (int entry = 0; entry < Notebook::kEntries; ++entry) {
        GameObject& holder = UiKit::Cover(s, stage, std::string("Page ") + NotebookModels::Id(entry));
        ModelIn(holder, kPicture.y, 0.17f, &notebook.model[entry], entry);
        notebook.model[entry].nameKey = std::string("notebook.") + NotebookModels::Id(entry) + ".name";
        notebook.model[entry].descriptionKey = std::string("notebook.") + NotebookModels::Id(entry) + ".text";
    }
    notebook.nameText = UiKit::Text(s, page, "Notebook Name", kBottom, {0, kNameY}, {500, 100}, "", 58,
                                    TextAnchor::MiddleCenter, UiKit::kTitle);
    // Both arrows share one picture; this one is mirrored by a negative x scale. With the book
    // open on a 1080-unit screen its lower edge is at -374 and the corner button's top at -375, so
    // lowering kNameY would make them overlap.
    RoundButton(s, page, "Notebook Previous", kBottomLeft, {110, kNameY}, "notebook/arrow",
                [self] {
                    if (self) self->PreviousPage();
                })
        .transform()
        .SetLocalScale({-1, 1, 1});
    RoundButton(s, page, "Notebook Next", {1, 0}, {-110, kNameY}, "notebook/arrow", [self] {
        if (self) self->NextPage();
    });
}

void BuildSlot(engine::Scene& s, GameObject& index, Notebook& notebook, Handle<Notebook> self, int slot) {
    const int entry = NotebookModels::kSlotEntry[slot];
    const int row = slot / kColumns;
    const int column = slot % kColumns;
    // Rows are filled from the left and centred about the index's middle. Slot 8 is row 1, column
    // 2, so x = (2 - 2.5) * 126 = -63 and y = -126; it opens entry 10, the archer.
    const Vec2 at{(column - (kColumns - 1) / 2.0f) * kPitch, -row * kPitch};
    GameObject& o = UiKit::Widget(s, index, "Notebook Slot " + std::to_string(slot), kTop, at,
                                  {NotebookPiece::kControlSide, NotebookPiece::kControlSide}, {0.5f, 1});
    UiKit::Picture(o, "notebook/slot", engine::Color::White());
    auto& button = o.AddComponent<engine::Button>();
    button.onClick.Add([self, entry] {
        if (self) self->SelectModel(entry);
    });
    GameObject& portrait = UiKit::Cover(s, o, "Portrait", 14);
    ModelIn(portrait, NotebookPiece::kControlSide, 0.12f, nullptr, entry);
    GameObject& lock = UiKit::Widget(s, o, "Lock", UiKit::kCentre, {0, 2}, {84, 84});
    // The padlock and the ring lie over the slot's button, so they must not catch the press meant
    // for it.
    UiKit::Picture(lock, "campaign/locked", engine::Color::White()).raycastTarget = false;
    GameObject& ring = UiKit::Widget(s, o, "Chosen", UiKit::kCentre, {0, 0}, {146, 146});
    UiKit::Picture(ring, "notebook/slot_chosen", engine::Color::White()).raycastTarget = false;
    ring.SetActive(false);
    notebook.button[slot] = {button, portrait, lock, ring};
    notebook.slotEntry[slot] = entry;
}

void BuildRightPage(engine::Scene& s, GameObject& book, Notebook& notebook, Handle<Notebook> self) {
    GameObject& page = Page(s, book, "Right Page", kPageX);
    // The shift of 30 to the left ends the text at x = 300 from the page's centre; the book's
    // close button begins at 308 there, and centred text would run under it.
    engine::Label& text =
        UiKit::Text(s, page, "Notebook Description", kTop, {-30, -36}, {660, 266}, "", 34, TextAnchor::UpperLeft);
    text.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    text.wrap = true;
    notebook.description = text;
    // Whole-number division rounded up: (18 + 5) / 6 gives 3 rows, hence an index 378 tall whose
    // top is 408 above the page's foot, 10 below the text's lower edge at 418.
    const float rows = (Notebook::kEntries + kColumns - 1) / kColumns;
    GameObject& index =
        UiKit::Widget(s, page, "Index", kBottom, {0, 30}, {kColumns * kPitch, rows * kPitch}, {0.5f, 0});
    for (int slot = 0; slot < Notebook::kEntries; ++slot) BuildSlot(s, index, notebook, self, slot);
}
}  // namespace

Notebook& NotebookPiece::Build(engine::Scene& s) {
    GameObject& root = UiKit::ScreenCanvas(s, "Notebook Interface", kNotebookOrder);
    auto& notebook = root.AddComponent<Notebook>();
    Handle<Notebook> self = notebook;

    GameObject& corner = UiKit::Widget(s, root, "Notebook Button", kBottomLeft, {95, 95}, {kButtonSide, kButtonSide});
    notebook.myButton = UiKit::Picture(corner, "notebook/button", engine::Color::White());
    // The button opens the book, and closes it again where the book leaves it in sight (a phone's side bar).
    corner.AddComponent<engine::Button>().onClick.Add([self] {
        if (!self) return;
        if (self->isOpen) {
            self->Close();
        } else {
            self->Open();
        }
    });
    GameObject& mark = UiKit::Widget(s, corner, "Notebook New", {1, 1}, {-14, -14}, {60, 60});
    auto& markImage = UiKit::Picture(mark, "notebook/new", engine::Color::White());
    markImage.raycastTarget = false;
    notebook.notification = markImage;

    // The book starts at the same closed position that the Notebook is given as
    // windowOffScreenPos, so the two agree before the first opening.
    GameObject& book = UiKit::Widget(s, root, "Notebook Window", UiKit::kCentre, kBookClosed, kBookSize);
    UiKit::Picture(book, "notebook/cover", engine::Color::White());
    notebook.menuWindow = *book.GetComponent<engine::RectTransform>();
    notebook.windowOffScreenPos = kBookClosed;
    notebook.windowOnScreenPos = kBookOpen;
    BuildLeftPage(s, book, notebook, self);
    BuildRightPage(s, book, notebook, self);
    GameObject& spine = UiKit::Widget(s, book, "Spine", UiKit::kCentre, {0, 0}, {70, kPageSize.y + 20});
    UiKit::Picture(spine, "notebook/spine", engine::Color::White()).raycastTarget = false;
    UiKit::Ribbon(s, book, "Notebook Title", kTop, {0, 14}, {560, 104}, "notebook.title", Rule::PortugueseElseEnglish,
                  46);
    RoundButton(s, book, "Notebook Close", {1, 1}, {-70, -70}, "notebook/close", [self] {
        if (self) self->Close();
    });
    return notebook;
}

}  // namespace kivalor
