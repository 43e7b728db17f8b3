#pragma once
// A cloud drifting across the sky behind the battlefield. It starts at a random place in the sky
// and moves sideways at speed / sort units a second (sort is its sprite's drawing order, so clouds
// drawn further back drift at another pace); one that leaves the sky on one side comes back on the
// other at a new height. With reduced motion (GameSettings) it holds still where it first appeared.
#include <string>

#include "engine/Component.h"
#include "engine/Vec3.h"

namespace kivalor {

class Clouds : public engine::Copyable<Clouds> {
public:
    static constexpr float kDefaultSkyFloor = 3.75f;

    float speed = 1;
    // The height no part of the cloud goes below: its centre stays at least half its height above.
    float skyFloor = kDefaultSkyFloor;

    // Taken at the first frame: the sprite's drawing order (0 counts as 1, so the pace stays a number)
    // and the range the cloud's centre moves in, from the camera's view and the sprite's size.
    int sort = 1;
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    // False, with one warning, while there is no camera to take the sky's edges from.
    bool MeasureSky();
    // The drift to x, at a new random height; z becomes 0.
    void MoveTo(float x);
    // Puts the cloud where its drift is: always the first time, later only while motion is allowed.
    void Show(bool first);

    engine::Vec3 drift;  // where the cloud has drifted to (where it is drawn unless motion is reduced)
    bool measured = false;
    bool warned = false;
};

}  // namespace kivalor
