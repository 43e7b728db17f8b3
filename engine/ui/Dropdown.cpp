/*
 * Keeps a chosen index into options and, while open, two extra objects under the canvas: a clear
 * sheet and the list. Show builds both, with one button per option; picking an option goes through
 * SetValue and then Hide, while clicking the sheet only hides. The handles in open are the sole
 * record of the open state, and IsOpen looks at the list's alone. Refresh places the open list
 * again, and disabling the drop-down closes it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kTextMargin = 10;
}  // namespace

int Dropdown::Clamped(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp doesn't
    // allow.
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    int v = Clamped(index);
    // Compares after clamping: with three options and value 2, SetValue(9) becomes 2 and calls
    // nobody. The value and caption are updated before the calls run, so handlers see the new
    // state.
    if (v == value) return;
    value = v;
    RefreshCaption();
    onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamped(index);
    RefreshCaption();
}

void Dropdown::RefreshCaption() const {
    Label* caption = captionText.Get();
    if (caption == nullptr) return;
    // Options can be changed directly after the value was set, so the index is checked again; past
    // the end the caption goes blank.
    caption->text = value < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value)] : "";
}

void Dropdown::PointerClick(const PointerEvent& /*e*/) {
    if (!IsInteractable()) return;
    if (IsOpen())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsOpen() || options.empty()) return;
    RectTransform* own = GetComponent<RectTransform>();
    Canvas* canvas = own != nullptr ? own->GetCanvas() : nullptr;
    if (canvas == nullptr) return;
    Scene& scene = gameObject().GetScene();
    GameObject& root = canvas->gameObject();

    // A clear sheet over the whole canvas: a click outside the list lands on it and closes the list.
    GameObject& sheet = scene.CreateObject(gameObject().Name() + " blocker", &root);
    sheet.AddComponent<RectTransform>().Stretch();
    sheet.AddComponent<Image>().color = Color::Transparent();
    auto& sheetButton = sheet.AddComponent<Button>();
    sheetButton.transition = Transition::None;
    sheetButton.onClick.Add(*this, [this] { Hide(); });
    open.blocker.Reset(&sheet);

    GameObject& listObject = scene.CreateObject(gameObject().Name() + " list", &root);
    listObject.AddComponent<RectTransform>();
    listObject.AddComponent<Image>().color = listColor;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) AddItem(listObject, i);
    // PlaceList finds the list through this handle, so it must be set first.
    open.list.Reset(&listObject);
    PlaceList();
}

void Dropdown::PlaceList() const {
    GameObject* listObject = open.list.Get();
    RectTransform* own = GetComponent<RectTransform>();
    Canvas* canvas = own != nullptr ? own->GetCanvas() : nullptr;
    RectTransform* listRect = listObject != nullptr ? listObject->GetComponent<RectTransform>() : nullptr;
    if (canvas == nullptr || listRect == nullptr) return;
    // Under the drop-down (over it when there is no room below), as wide as it; placed again each
    // frame, so it stays with the drop-down when the window changes size.
    Rect rootRect = canvas->RootRect();
    Rect bounds = own->CanvasBounds();
    float height = itemHeight * static_cast<float>(options.size());
    // Four options of 40 need 160 units: with the drop-down's lower edge at 100 and the root's at
    // 0, the list would reach -60, so it goes above. Room above isn't checked.
    bool below = bounds.y - height >= rootRect.y;
    Vec2 corner = below ? Vec2{bounds.x, bounds.y} : Vec2{bounds.x, bounds.YMax()};
    // The position is counted from the root's lower-left corner, which isn't zero on a world
    // canvas with a centred pivot, so that corner is subtracted. The pivot makes the list hang
    // from the corner or stand on it.
    listRect->Place({0, 0}, corner - Vec2{rootRect.x, rootRect.y}, {bounds.width, height},
                    below ? Vec2{0, 1} : Vec2{0, 0});
}

void Dropdown::Refresh() {
    Selectable::Refresh();
    if (IsOpen()) PlaceList();
}

void Dropdown::AddItem(GameObject& listObject, int index) {
    GameObject& item = gameObject().GetScene().CreateObject(
        "Item " + std::to_string(index) + ": " + options[static_cast<std::size_t>(index)], &listObject);
    auto& rect = item.AddComponent<RectTransform>();
    // Anchored along the list's top edge at full width; item 2 at height 40 starts 80 units down.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -itemHeight * static_cast<float>(index)};
    rect.sizeDelta = {0, itemHeight};
    item.AddComponent<Image>().color = index == value ? chosenItemColor : itemColor;
    auto& button = item.AddComponent<Button>();
    button.onClick.Add(*this, [this, index] {
        // Handlers of the value run while the list is still open. If one closes it, the Hide below
        // finds nothing left to destroy.
        SetValue(index);
        Hide();
    });

    GameObject& text = gameObject().GetScene().CreateObject("Text", &item);
    text.AddComponent<RectTransform>().Stretch(kTextMargin, 0, kTextMargin, 0);
    auto& label = text.AddComponent<Label>();
    label.text = options[static_cast<std::size_t>(index)];
    label.fontSize = fontSize;
    label.color = textColor;
    label.alignment = TextAnchor::MiddleLeft;
    label.wrap = false;
}

// May be called while closed: there is then no object to destroy and the handles are just reset.
void Dropdown::Hide() {
    for (Handle<GameObject>* part : {&open.list, &open.blocker}) {
        if (GameObject* o = part->Get()) {
            o->SetActive(false);
            o->GetScene().Destroy(*o);
        }
        part->Reset();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The sheet and list hang under the canvas's object, not under this one, so they have to be
    // removed explicitly.
    Hide();
}

}  // namespace engine
