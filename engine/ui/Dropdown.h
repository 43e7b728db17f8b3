#pragma once
// A choice among a few options (the language): a click opens the list of options over everything
// else on its canvas; picking one closes it and sets the value, and a click anywhere outside the
// list closes it and changes nothing (that click goes no further).
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueCallbackList.h"

namespace engine {

class Label;

class Dropdown : public Copyable<Dropdown, Selectable> {
public:
    std::vector<std::string> options;
    Handle<Label> captionText;  // shows the chosen option
    ValueCallbackList<int> onValueChanged;
    // The open list's look, in canvas units.
    float itemHeight = 40;
    float fontSize = 24;
    Color listColor{0.15f, 0.15f, 0.2f, 0.95f};
    Color itemColor{1, 1, 1, 0};
    Color chosenItemColor{1, 1, 1, 0.25f};
    Color textColor = Color::White();

    int Value() const { return value; }
    // Kept within the options; the calls run when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshCaption() const;

    bool IsOpen() const { return open.list.Alive(); }
    void Show();
    void Hide();
    // The open list's object (null while closed), and an option's button in it.
    GameObject* ListObject() const { return open.list.Get(); }

    void Refresh() override;
    void PointerClick(const PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    int Clamped(int index) const;
    void AddItem(GameObject& listObject, int index);
    void PlaceList() const;

    // The open list and the sheet behind it; a copy of the drop-down starts closed.
    struct OpenList {
        Handle<GameObject> list;
        Handle<GameObject> blocker;
        OpenList() = default;
        OpenList(const OpenList& /*other*/) {}
        OpenList& operator=(const OpenList& /*other*/) { return *this; }
    };
    OpenList open;
    int value = 0;
};

}  // namespace engine
