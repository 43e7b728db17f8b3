#pragma once
// The colour the whole battlefield is multiplied by: white by day, a deep blue at night. The night
// animation drives it; the render system hands it to the renderer as the frame's global tint
// (lights and other additive items are left untinted). The first active one in the scene counts.
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class NightLook : public Copyable<NightLook> {
public:
    Color tint = Color::White();

    NightLook() = default;
    NightLook(const NightLook& other);
    NightLook& operator=(const NightLook&) = delete;
    ~NightLook() override;

    // The tint of the first active, enabled night look, else white.
    static Color CurrentTint();

protected:
    void OnAttach() override;
    void OnDetach() override;
};

}  // namespace engine
