#pragma once
// The battle's fast-forward: a button (and the F key on a desktop) that steps the game speed
// through 1x, 2x and 3x. A faster game runs more of the same simulation frames for each frame
// shown, never a longer step, so a day plays out exactly as it would at 1x. Each day starts at 1x,
// and leaving it goes back to 1x. A press squeezes the button and lets it spring back, on real time.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Label;
}  // namespace engine

namespace kivalor {

class GameSpeedControl : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kPopSize = 0.16f;  // the deepest squeeze, as a part of the button's size

    engine::Handle<engine::Label> speedLabel;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The button's press: 1x -> 2x -> 3x -> 1x.
    void NextSpeed();
    static std::string Caption(int speed);

private:
    void ShowSpeed() const;
    void Pop();

    float popLeft = 0;  // seconds of a press's pop still to play
};

}  // namespace kivalor
