/*
 * Turns the pointer into a square and drives the current choice through static state shared by the
 * hover, press and sequence code. SetDefenderToSpawn opens a choice: for most kinds Hover keeps a
 * marker on the square and a press hands its position to the mascot, while an Emerald runs a
 * sequence that polls the mouse. A valid marker is what makes a square usable, so laying, moving
 * and targeting read the marker's position and do nothing without one. ClearAll ends a choice, and
 * CleanGrid takes down what was drawn. The static state outlives a scene, so creating and
 * destroying a grid both reset it.
 */
#include "field/GridController.h"

#include <algorithm>
#include <cstdio>

#include "battle/GameStatus.h"
#include "diagnostics/DebugWindow.h"
#include "dragons/Defender_Emerald.h"
#include "engine/DebugOverlay.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/MascotBehavior.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "progression/CrystalManagerUI.h"
#include "story/Tutorial.h"

namespace kivalor {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

void GridController::OnCreate() {
    for (auto& lane : DefenderLane) lane.clear();
    // Must be set before ClearAll below, which reaches this scene's move line and grid markers
    // through it.
    instance = this;
    occupiedGridSpace.clear();
    defenderCount = 0;
    plantCount = 0;
    redMarkerList.clear();
    defenderToMove = nullptr;
    ClearAll();
}

void GridController::OnFirstFrame() {
    if (!checkerBoard) return;
    checkerBoard->SetActive(false);
    // The lesson and the crystal screen show it themselves when they are done.
    bool screenOpen = CrystalManagerUI::instance && CrystalManagerUI::open;
    if (!(Tutorial::instance && Tutorial::isOn) && !screenOpen) checkerBoard->SetActive(true);
}

void GridController::OnDestroy() {
    // Nothing of this scene's field may be read by the next one.
    if (instance.Get() == this) instance = nullptr;
    occupiedGridSpace.clear();
    redMarkerList.clear();
    defenderToMove = nullptr;
    // The marker handles are only dropped here, not destroyed as DestroyMarker would do.
    validPlaceMarker = nullptr;
    invalidPlaceMarker = nullptr;
    isPlacing = isChoosingMove = isChoosingAttack = gridIsOn = false;
    defenderType = -1;
}

// The result can still be null when there is no main camera either, so callers check it.
engine::Camera* GridController::ViewCamera() const {
    if (engine::Camera* c = mainCamera.Get()) return c;
    return engine::Camera::Main();
}

void GridController::GetSnapToGridPos() {
    mouseScreenPos = engine::Input::PointerPosition();
    // Without a camera mouseWorldPos keeps its last value, and the square below is worked out from
    // that.
    if (engine::Camera* cam = ViewCamera()) mouseWorldPos = cam->ScreenToWorldPoint(mouseScreenPos).XY();
    // SquareAt clamps to the field, so a pointer at (11, 3.2) still gives (9, 3, -1). Code that
    // must refuse points outside the field has to test mouseWorldPos, as the choice sequences do
    // with Within.
    snapToGridPos = FieldGeometry::SquareAt(mouseWorldPos);
    snapToGridPosX = static_cast<int>(snapToGridPos.x);
    snapToGridPosY = static_cast<int>(snapToGridPos.y);
}

GameObject* GridController::MakeMarker(const engine::Prefab& prefab, Vec3 at) {
    if (!prefab.Valid()) return nullptr;
    return &gameObject().GetScene().Instantiate(prefab, at);
}

// Empties the caller's handle even when the object is already gone, so calling it again does no
// harm.
void GridController::DestroyMarker(Handle<GameObject>& marker) {
    if (GameObject* m = marker.Get(); m != nullptr && !m->IsDestroyed()) m->GetScene().Destroy(*m);
    marker = nullptr;
}

// ---- hover, leave, click ----

void GridController::OnPointerOver() { Hover(); }

void GridController::Hover() {
    if (!isPlacing && !isChoosingMove) return;
    mouseOn = true;
    // Both markers go before any test, so the early return below leaves none standing, and a
    // square that turned unusable does not keep its old valid marker.
    DestroyMarker(validPlaceMarker);
    DestroyMarker(invalidPlaceMarker);
    GetSnapToGridPos();
    Defender* moving = defenderToMove.Get();
    if (moving != nullptr && moving->IsLarge()) {
        // A Topaz being moved: the square it stands on gives no marker.
        if (snapToGridPos == moving->transform().Position()) return;
        LargeTest();
    } else if (defenderType == Egg::Topaz) {
        LargeTest();
    } else {
        // Nothing more to test: a taken square never reaches the grid.
        validPlaceMarker = MakeMarker(placeMarkerPrefab, snapToGridPos);
    }
}

void GridController::LargeTest() {
    // For square (4, 3) the centre is (3.5, 3) and the box spans x 2.55 to 4.45 and y 2.55 to
    // 3.45: columns 3 and 4 without touching the edges of their neighbours.
    Vec2 centre{static_cast<float>(snapToGridPosX) - 0.5f, static_cast<float>(snapToGridPosY)};
    // On the first column its left-hand square would be off the field, in front of the cave.
    const bool onField = snapToGridPosX > 1;
    if (onField && engine::Physics::OverlapBox(centre, kLargeTestSize, kTakenSquareMask) == nullptr) {
        // The marker stands on the right-hand square, not at the box's centre, because its
        // position becomes the egg's target.
        validPlaceMarker = MakeMarker(largePlaceMarkerPrefab, snapToGridPos);
    } else {
        invalidPlaceMarker = MakeMarker(largeRedMarkerPrefab, snapToGridPos);
    }
}

void GridController::OnPointerLeave() {
    // An unusable marker stays until the next hover or clean-up.
    DestroyMarker(validPlaceMarker);
    // From now on DrawLine reads the pointer itself, since no hover is refreshing mouseWorldPos.
    mouseOn = false;
}

void GridController::OnPointerPress() {
    // The press marks the square under it first: a finger lands and presses in one frame, and so
    // does a mouse that moves and clicks at once.
    if (!isPlacing) return;
    Hover();
    CallMascotWithEgg();
}

// ---- choosing a kind and laying its egg ----

void GridController::SetDefenderToSpawn(int typePassedByDefenderButton, int costPassedByDefenderButton,
                                        DefenderButton* buttonPressed) {
    // Comes first because it sets defenderType to -1 and isPlacing to false; run after the lines
    // below, it would wipe the new choice.
    ClearAll();
    // A choice replaced in the very frame it was cancelled must not leave its sequence running.
    StopSequence(attackChoice);
    defenderType = typePassedByDefenderButton;
    defenderCost = costPassedByDefenderButton;
    defenderButton = buttonPressed;
    isPlacing = true;
    if (defenderType == Egg::Emerald) {
        // The sequence turns isPlacing off again, so hovers and presses on the grid do not lay an
        // Emerald as if it were an egg.
        attackChoice = StartSequence(SelectEmeraldAttack());
        return;
    }
    if (!gridIsOn) ShowGrid();
}

void GridController::ShowGrid() {
    if (gridMarker) gridMarker->SetActive(true);
    gridIsOn = true;
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        // Walks a copy, so a change to the lane's list during the calls cannot upset the loop.
        for (auto& handle : std::vector<Handle<Defender>>(DefenderLane[lane])) {
            Defender* d = handle.Get();
            if (d == nullptr) continue;
            d->ShowOccupiedSquare(d == defenderToMove.Get() ? engine::Color::White() : engine::Color(1, 0, 0, 1));
        }
    }
    for (const Vec3& reserved : occupiedGridSpace) {
        // Only z tells the two sorts of reservation apart: -5 gets the two-square red marker,
        // anything else the one-square marker.
        bool large = reserved.z == FieldGeometry::kLargeReservationZ;
        if (GameObject* m = MakeMarker(large ? largeRedMarkerPrefab : redMarkerPrefab, reserved))
            redMarkerList.push_back(m);
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): it lays an egg on its grid
void GridController::CallMascotWithEgg() {
    GameObject* marker = validPlaceMarker.Get();
    // With no usable marker nothing is spent or reserved, and isPlacing stays true so the player
    // can press elsewhere.
    if (marker == nullptr || marker->IsDestroyed()) return;
    isPlacing = false;
    Vec3 at = marker->transform().Position();
    if (PointManager* points = PointManager::instance.Get()) points->SubtractPoints(defenderCost);
    // A Topaz marked at (4, 3, -1) is stored as (4, 3, -5), and FreeSpaceOnGrid must be given that
    // same z to release it. An Emerald reserves nothing.
    if (defenderType == Egg::Topaz)
        occupiedGridSpace.push_back({at.x, at.y, FieldGeometry::kLargeReservationZ});
    else if (defenderType != Egg::Emerald)
        occupiedGridSpace.push_back(at);
    if (MascotBehavior* m = mascot.Get() ? mascot.Get() : MascotBehavior::instance.Get())
        m->SetEggAndGo(at.XY(), defenderType, true);
    if (DefenderButton* button = defenderButton.Get()) button->StartCooldown();
    // Last, because it resets defenderType and destroys the marker, which the steps above depend
    // on.
    ClearAll();
}

// ---- moving a dragon ----

Vec3 GridController::DrawLine(Vec2 start, Defender& defender) {
    // Set before ShowGrid, which compares each dragon with it to paint this one's square white and
    // the others red.
    defenderToMove = defender;
    isChoosingMove = true;
    if (!gridIsOn) ShowGrid();
    if (!mouseOn) GetSnapToGridPos();
    engine::LineRenderer* line = lineMovement.Get();
    if (line != nullptr) {
        line->SetPositions({Vec3{start, 0}, Vec3{mouseWorldPos, 0}});
        line->SetEnabled(true);
    }
    GameObject* marker = validPlaceMarker.Get();
    bool usable = marker != nullptr && !marker->IsDestroyed();
    if (line != nullptr) line->SetColors(usable ? kLineValid : kLineInvalid, usable ? kLineValid : kLineInvalid);
    // (0, 0, 0) cannot be mistaken for a destination: squares start at column 1 and row 1, with z
    // -1.
    return usable ? marker->transform().Position() : Vec3{};
}

// NOLINTNEXTLINE(readability-make-member-function-const): it moves a dragon on its grid
void GridController::CallDefenderMoveToPosMethod() {
    if (engine::LineRenderer* line = lineMovement.Get()) line->SetEnabled(false);
    GameObject* marker = validPlaceMarker.Get();
    Defender* d = defenderToMove.Get();
    // A marker on the dragon's own square starts no move; the choice then simply ends in ClearAll.
    if (marker != nullptr && d != nullptr && marker->transform().Position() != d->transform().Position()) {
        isChoosingMove = false;
        d->StartSequence(d->MoveToPos(marker->transform().Position()));
        defenderToMove = nullptr;
    }
    ClearAll();
}

// ---- the choice sequences ----

bool GridController::Within(Vec2 p, float minX, float maxX, float minY, float maxY) {
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

engine::Sequence GridController::SelectEmeraldAttack() {
    isChoosingAttack = true;
    isPlacing = false;
    // CleanGrid hides the full grid marker and sets gridIsOn to false, so it has to run before the
    // two are switched on. ClearAll would not do here: it would also clear isChoosingAttack and
    // the chosen kind.
    CleanGrid();
    if (gridMarkerFull) gridMarkerFull->SetActive(true);
    gridIsOn = true;
    bool clickTaken = false;
    // ClearAll cancels the choice from outside by clearing isChoosingAttack, which this loop
    // notices after its next wait.
    while (isChoosingAttack && !clickTaken) {
        GetSnapToGridPos();
        // The raw pointer is tested, not the snapped square, which is clamped and would always
        // seem to be on the field.
        if (!GameStatus::paused && Within(mouseWorldPos, kAttackMinX, kAttackMaxX, kAttackMinY, kAttackMaxY)) {
            // Red crystal: a lava ball on an area; otherwise the mascot sweeps the whole lane.
            if (Defender_Emerald::crystalUpgd == 0)
                validPlaceMarker = MakeMarker(areaMarkerPrefab, snapToGridPos);
            else
                validPlaceMarker = MakeMarker(laneMarkerPrefab, {kLaneMarkerX, snapToGridPos.y, 0});
        }
        // The marker is made anew each turn and destroyed after the wait, so a click counts only
        // against this frame's pointer. While paused or out of bounds there is none, and the click
        // is ignored.
        GameObject* marker = validPlaceMarker.Get();
        // A press on the interface (a button, a meat drop) is not a target.
        if (engine::Input::GetMouseButtonDown(engine::Input::kLeft) && marker != nullptr &&
            !engine::Input::PointerOverInterface()) {
            clickTaken = true;
            // With the lane marker this is x 5 and the pointer's row: pointing at (8, 4) gives (5,
            // 4), so the column has no effect.
            Vec3 target = marker->transform().Position();
            if (MascotBehavior* m = mascot.Get() ? mascot.Get() : MascotBehavior::instance.Get())
                m->SetEggAndGo(target.XY(), defenderType, true);
            if (PointManager* points = PointManager::instance.Get()) points->SubtractPoints(defenderCost);
            if (DefenderButton* button = defenderButton.Get()) button->StartCooldown();
            // Reset only after the mascot has been given the kind above.
            defenderType = -1;
        }
        co_await engine::NextFrame();
        DestroyMarker(validPlaceMarker);
    }
    if (gridMarkerFull) gridMarkerFull->SetActive(false);
    isChoosingAttack = false;
}

engine::Sequence GridController::PlaceFirstDefender() {
    bool taken = false;
    // Only an accepted click ends this loop. It reads none of the choosing flags, so ClearAll may
    // remove its marker but does not stop it.
    while (!taken) {
        GetSnapToGridPos();
        if (!GameStatus::paused && Within(mouseWorldPos, kLessonMinX, kLessonMaxX, kLessonMinY, kLessonMaxY))
            validPlaceMarker = MakeMarker(placeMarkerPrefab, snapToGridPos);
        GameObject* marker = validPlaceMarker.Get();
        if (engine::Input::GetMouseButtonDown(engine::Input::kLeft) && marker != nullptr &&
            !engine::Input::PointerOverInterface()) {
            Vec3 at = marker->transform().Position();
            // Reserved by hand, since this path skips CallMascotWithEgg, and no points are taken
            // or cooldown started.
            occupiedGridSpace.push_back(at);
            if (MascotBehavior* m = mascot.Get() ? mascot.Get() : MascotBehavior::instance.Get())
                m->SetEggAndGo(at.XY(), Egg::Ruby, false);
            taken = true;
        }
        co_await engine::NextFrame();
        DestroyMarker(validPlaceMarker);
    }
}

// ---- clearing ----

void GridController::ClearAll() {
    UIManager::DeselectButtons();
    isPlacing = false;
    isChoosingMove = false;
    isChoosingAttack = false;
    // Only the line belongs to a grid object; the static state around it is reset even when no
    // grid exists.
    if (GridController* grid = instance.Get()) {
        if (engine::LineRenderer* line = grid->lineMovement.Get()) line->SetEnabled(false);
    }
    defenderToMove = nullptr;
    defenderType = -1;
    CleanGrid();
}

// Removes what is drawn but leaves the choosing flags and the chosen kind alone, so a running
// choice can call it and go on.
void GridController::CleanGrid() {
    DestroyMarker(validPlaceMarker);
    DestroyMarker(invalidPlaceMarker);
    GridController* grid = instance.Get();
    if (grid != nullptr) {
        for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
            for (auto& handle : std::vector<Handle<Defender>>(grid->DefenderLane[lane])) {
                if (Defender* d = handle.Get()) d->HideOccupiedSquare();
            }
        }
    }
    // Only the red markers go. The reservations in occupiedGridSpace remain, and ShowGrid makes
    // new markers from them next time.
    for (auto& marker : redMarkerList) DestroyMarker(marker);
    redMarkerList.clear();
    gridIsOn = false;
    if (grid != nullptr) {
        if (grid->gridMarker) grid->gridMarker->SetActive(false);
        if (grid->gridMarkerFull) grid->gridMarkerFull->SetActive(false);
    }
    snapToGridPos = {};
}

void GridController::FreeSpaceOnGrid(Vec3 defenderPos) {
    auto it = std::find(occupiedGridSpace.begin(), occupiedGridSpace.end(), defenderPos);
    if (it != occupiedGridSpace.end()) occupiedGridSpace.erase(it);
}

// z counts in the comparison, so a Topaz's reservation is not found by asking for its square with
// z -1.
bool GridController::IsReserved(Vec3 pos) {
    return std::find(occupiedGridSpace.begin(), occupiedGridSpace.end(), pos) != occupiedGridSpace.end();
}

// ---- lane lists ----

void GridController::AddToLane(Defender& defender, int lane) {
    // Adding a dragon twice to one lane changes nothing, and lanes outside 1 to 5 are refused,
    // which keeps index 0 empty.
    if (!FieldGeometry::IsLane(lane) || InLane(defender, lane)) return;
    DefenderLane[lane].push_back(defender);
}

void GridController::RemoveFromLane(const Defender& defender, int lane) {
    if (lane < 0 || lane >= FieldGeometry::kLaneListCount) return;
    auto& list = DefenderLane[lane];
    // Handles whose dragon no longer exists are swept out of this lane in the same pass.
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Handle<Defender>& h) { return h.Get() == &defender || !h; }),
        list.end());
}

bool GridController::InLane(const Defender& defender, int lane) const {
    if (lane < 0 || lane >= FieldGeometry::kLaneListCount) return false;
    const auto& list = DefenderLane[lane];
    return std::any_of(list.begin(), list.end(), [&](const Handle<Defender>& h) { return h.Get() == &defender; });
}

int GridController::LaneListingsOf(const Defender& defender) const {
    int n = 0;
    // Counts lanes, not entries: a dragon listed in both its old and its new lane gives 2.
    for (int lane = 0; lane < FieldGeometry::kLaneListCount; ++lane) n += InLane(defender, lane) ? 1 : 0;
    return n;
}

// ---- debug ----

void GridController::OnDebugOverlay(engine::DebugOverlay& overlay) {
    if (!DebugWindow::debugOpen) return;
    std::string text = "GRID CONTROLLER:\nsnapToGridPos: " + snapToGridPos.ToString() +
                       "\ndefender type: " + std::to_string(defenderType) + "\ncontains? " +
                       (IsReserved(snapToGridPos) ? "True" : "False") +
                       "\nisPlacing: " + (isPlacing ? "True" : "False") +
                       "\nisChoosingMove: " + (isChoosingMove ? "True" : "False") + "\n";
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane)
        text += "\nDefenderList[" + std::to_string(lane) + "]: " + std::to_string(DefenderLane[lane].size());
    text += "\n\nOccupiedGridSpace:" + std::to_string(occupiedGridSpace.size());
    overlay.TextArea({5, 220, 185, 250}, text);
}

}  // namespace kivalor
