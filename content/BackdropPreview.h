#pragma once
// The backdrop's developer scene: it shows the day, lets night fall a few seconds in, and brings the
// day back later, round and round; N turns it over at once. For looking at the scenery by day and
// by night (and screenshots of both) before the battle scenes use it.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace kivalor {

class BackdropPreview : public engine::Copyable<BackdropPreview> {
public:
    static constexpr float kDaySeconds = 4;
    static constexpr float kNightSeconds = 12;

    engine::Handle<engine::Animator> nightLook;

    void OnUpdate() override;

private:
    void SetNight(bool night);

    bool isNight = false;
    float sinceTurn = 0;
};

}  // namespace kivalor
