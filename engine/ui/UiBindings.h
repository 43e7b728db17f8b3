#pragma once
// The interface properties animation clips can drive, so menus can slide, grow and fade from rig
// data (the start screen's entrance, the options panel, the pause window, the dialogue box):
//   RectTransform: anchoredPosition.x/y, sizeDelta.x/y
//   Image, Label:  color.r/g/b/a, enabled
//   Button:        interactable
// Registered with the drawing properties (RenderBindings::EnsureRegistered), before rigs are read.
namespace engine {

class UiBindings {
public:
    // Safe to call any number of times.
    static void EnsureRegistered();
};

}  // namespace engine
