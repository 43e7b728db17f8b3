/*
 * Blinks between 0.1 and a rising top, then climbs from the carried alpha: at 4.75 of 5 seconds it
 * is halfway to 1.
 */
#include "battle/AlarmBlink.h"

#include "engine/Mathf.h"

namespace kivalor {

float AlarmBlink::Alpha(float time, float length, float& last) {
    using engine::Mathf::Lerp;
    float p = time / length;
    float top = Lerp(0.1f, 1.0f, p);
    if (time < length - 0.5f) {
        last = Lerp(0.1f, top, engine::Mathf::PingPong((p + 1) * time, 1));
        return last;
    }
    return Lerp(last, 1.0f, (time - length + 0.5f) * 2);
}

}  // namespace kivalor
