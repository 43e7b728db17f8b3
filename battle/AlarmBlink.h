#pragma once
// The blink of a lane's red alarm arrow while its enemy is on the way: faster and brighter as the
// enemy comes closer, then a steady rise to full red over the last half second.
namespace kivalor {

class AlarmBlink {
public:
    // The arrow's alpha `time` seconds into a blink of `length` seconds. `last` carries the alpha of
    // the blinking part into the final rise (pass the same variable every frame, starting at 0).
    static float Alpha(float time, float length, float& last);
};

}  // namespace kivalor
