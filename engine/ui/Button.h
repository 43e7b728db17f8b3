#pragma once
// A button on a canvas: its calls run when the player presses and releases on it (a press that
// slides off and is released elsewhere does nothing), and only while it is interactable.
#include <string>

#include "engine/CallbackList.h"
#include "engine/Vec2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Copyable<Button, Selectable> {
public:
    CallbackList onClick;

    // The centre of its rectangle in screen pixels, where a scripted click lands.
    Vec2 ScreenCenter() const;
    // What its caption reads (the first label on it or under it, without colour tags); empty when
    // it has none.
    std::string Caption() const;

    void PointerClick(const PointerEvent& e) override;
};

}  // namespace engine
