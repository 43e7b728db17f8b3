#pragma once
// The showcase's answer to a click or tap: a short chirp, and a count of clicks kept in the
// player's preferences, so a reload of the page (or a new run) shows the storage works.
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace kivalor {

class ShowcaseClicks : public engine::Copyable<ShowcaseClicks> {
public:
    static constexpr const char* kPrefsKey = "showcaseClicks";

    void OnCreate() override;
    void OnUpdate() override;

private:
    static engine::AudioClipRef Chirp();
};

}  // namespace kivalor
