#pragma once
// The meat counter: the player's one currency. It holds the day's meat, shows it on the counter,
// hands out the meat drops fallen enemies leave (from a pool that is reused), and checks the egg
// buttons against the meat whenever the count changes.
#include <vector>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Vec2.h"
#include "engine/ui/Label.h"

namespace kivalor {

class MeatDrop;

class PointManager : public engine::Component {
public:
    static inline engine::Handle<PointManager> instance;

    // ---- scene values ----
    engine::Handle<engine::Animator> myAnimator;  // trigger "start", state "pop"
    engine::Prefab meatDropPrefab;
    engine::Handle<engine::Label> pointText;
    // The day's starting meat for days up to 18 (its data file); later days have fixed amounts.
    int startingPoints = 0;

    // ---- state ----
    int currentPoints = 0;
    std::vector<engine::Handle<MeatDrop>> meatDrops;
    engine::Handle<engine::Camera> mainCamera;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void AddPoints(int points);
    void SubtractPoints(int pointsSpent);
    int GetCurrentPoints() const { return currentPoints; }
    // Shows the count and checks the buttons against it.
    void RefreshPointText();
    // A meat drop where an enemy fell: the first free one of the pool, else a new one.
    void CreateMeatDrop(engine::Vec2 pos);

    // The starting meat of a day, given the scene's value for days up to 18.
    static int StartingMeat(int day, int sceneValue);
};

}  // namespace kivalor
