#pragma once
// The pointing hand drawn on a screen canvas, over the panels a lesson explains (the field's hand is
// drawn with the field, under every panel). Its rig sits in a model view whose widget is moved to the
// world point shown, one world unit as long as on the field, so both hands look and move alike.
#include "engine/Vec2.h"

namespace engine {
class Animator;
}  // namespace engine

namespace kivalor {

class ScreenHand {
public:
    // Puts the hand's fingertip on a world point; a hand outside a model view is moved as the field's.
    static void Place(engine::Animator& hand, engine::Vec2 world);
};

}  // namespace kivalor
