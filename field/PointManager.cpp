/*
 * Keeps the meat total and passes each change on to the trace, the label and the egg buttons. The
 * total has to be changed before RefreshPointText runs, because the label and
 * UIManager::UpdateButtons both read currentPoints. CreateMeatDrop hands out drops that later
 * report back through AddPoints.
 */
#include "field/PointManager.h"

#include <string>

#include "battle/GameStatus.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "field/BarRigs.h"
#include "field/MeatDrop.h"
#include "field/UIManager.h"

namespace kivalor {

void PointManager::OnCreate() { instance = this; }

void PointManager::OnDestroy() {
    // Cleared only if it still points here, so a manager that has since registered itself keeps
    // its place.
    if (instance.Get() == this) instance = nullptr;
}

// The limits are tested from the highest down and the first match wins: day 24 gives 250, while
// day 18 falls through to sceneValue.
int PointManager::StartingMeat(int day, int sceneValue) {
    if (day >= 27) return 300;
    if (day >= 23) return 250;
    if (day >= 19) return 200;
    return sceneValue;
}

void PointManager::OnFirstFrame() {
    GameStatus* status = GameStatus::instance.Get();
    int day = status != nullptr ? status->thisLevel : gameObject().GetScene().BuildIndex();
    currentPoints = StartingMeat(day, startingPoints);
    engine::Trace::Event("meat", {{"value", currentPoints}});
    RefreshPointText();
    mainCamera = engine::Camera::Main();
}

void PointManager::AddPoints(int points) {
    currentPoints += points;
    engine::Trace::Event("meat", {{"value", currentPoints}});
    if (engine::Animator* a = myAnimator.Get()) a->Play(MeatCounterRig::kPopState, 0);
    RefreshPointText();
}

void PointManager::SubtractPoints(int pointsSpent) {
    // Nothing here stops the total from going below zero, so the caller must know that the meat
    // suffices.
    currentPoints -= pointsSpent;
    engine::Trace::Event("meat", {{"value", currentPoints}});
    RefreshPointText();
}

void PointManager::RefreshPointText() {  // NOLINT(readability-make-member-function-const): its label
    if (engine::Label* text = pointText.Get()) text->text = std::to_string(currentPoints);
    UIManager::UpdateButtons();
}

void PointManager::CreateMeatDrop(engine::Vec2 pos) {
    MeatDrop* chosen = nullptr;
    for (auto& h : meatDrops) {
        if (MeatDrop* drop = h.Get(); drop != nullptr && drop->IsFree()) {
            chosen = drop;
            break;
        }
    }
    if (chosen == nullptr) {
        if (!meatDropPrefab.Valid()) return;
        engine::GameObject& made = gameObject().GetScene().Instantiate(meatDropPrefab, engine::Vec3{});
        chosen = made.GetComponentInChildren<MeatDrop>(true);
        if (chosen == nullptr) return;
        // A new drop joins the pool at once, though it is in use; it is passed over until its free
        // flag is set.
        meatDrops.emplace_back(chosen);
    }
    chosen->Set(mainCamera.Get() != nullptr ? mainCamera.Get() : engine::Camera::Main(), pos);
}

}  // namespace kivalor
