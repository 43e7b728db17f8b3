#pragma once
// The 9 x 5 battlefield grid. It turns the pointer into a square and runs the three ways the player
// acts on the field: laying an egg of the chosen kind on a free square, choosing where an Emerald
// attack lands, and choosing where a dragged dragon moves. It keeps the dragons' lane lists (which
// the dragons fill and empty themselves), the squares reserved for eggs on their way, and the
// markers of free, reserved and unusable squares.
//
// A square that is taken never reaches the grid: dragons, plants, stone eggs and the red markers of
// reservations stand in front of the grid's collider and take the pointer there.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "field/Defender.h"
#include "field/FieldGeometry.h"

namespace kivalor {

class DefenderButton;
class MascotBehavior;

class GridController : public engine::Component {
public:
    // The physics layer of what takes a square: dragons' square colliders and the red markers.
    static constexpr int kTakenSquareLayer = 20;
    static constexpr std::uint32_t kTakenSquareMask = 1u << kTakenSquareLayer;
    // The Topaz's test box: its square and the one to its left, 0.05 inside on every side.
    static constexpr engine::Vec2 kLargeTestSize{1.9f, 0.9f};
    // Where an Emerald target may be chosen, and the first lesson's placement (row 3, columns 1-5).
    static constexpr float kAttackMinX = 0.5f, kAttackMaxX = 9.4f, kAttackMinY = 0.5f, kAttackMaxY = 5.4f;
    static constexpr float kLessonMinX = 0.5f, kLessonMaxX = 5.4f, kLessonMinY = 2.5f, kLessonMaxY = 3.4f;
    static constexpr float kLaneMarkerX = 5.0f;
    // The move line's ends: white over a usable square, red over none (alpha 100 of 255).
    static constexpr engine::Color kLineValid = engine::Color::FromBytes(255, 255, 255, 100);
    static constexpr engine::Color kLineInvalid = engine::Color::FromBytes(255, 0, 0, 100);

    static inline engine::Handle<GridController> instance;

    // ---- shared state, reset when the scene's grid is created ----
    static inline bool gridIsOn = false;
    static inline bool isPlacing = false;
    static inline bool isChoosingMove = false;
    static inline bool isChoosingAttack = false;
    static inline engine::Handle<Defender> defenderToMove;
    // Activated, living dragons, and living meat plants.
    static inline int defenderCount = 0;
    static inline int plantCount = 0;
    static inline std::vector<engine::Handle<engine::GameObject>> redMarkerList;
    // Squares an egg is on its way to (a Topaz's with z -5), until the dragon activates or the plant
    // or stone egg on it dies.
    static inline std::vector<engine::Vec3> occupiedGridSpace;
    static inline engine::Handle<engine::GameObject> validPlaceMarker;
    static inline engine::Handle<engine::GameObject> invalidPlaceMarker;
    static inline engine::Vec2 mouseScreenPos;
    static inline engine::Vec2 mouseWorldPos;
    static inline engine::Vec3 snapToGridPos;
    static inline int snapToGridPosX = 0;
    static inline int snapToGridPosY = 0;
    // The kind chosen on the button bar (-1: none) and the cost its button passed.
    static inline int defenderType = -1;
    static inline int defenderCost = 0;

    // ---- scene values ----
    engine::Handle<engine::Camera> mainCamera;  // none: the main camera
    engine::Handle<engine::GameObject> checkerBoard;
    engine::Handle<engine::GameObject> gridMarker;
    engine::Handle<engine::GameObject> gridMarkerFull;
    engine::Handle<MascotBehavior> mascot;
    engine::Prefab placeMarkerPrefab;
    engine::Prefab largePlaceMarkerPrefab;
    engine::Prefab redMarkerPrefab;
    engine::Prefab largeRedMarkerPrefab;
    engine::Prefab laneMarkerPrefab;
    engine::Prefab areaMarkerPrefab;
    engine::Handle<engine::LineRenderer> lineMovement;

    // ---- per scene ----
    // The activated dragons of each lane, index = lane; index 0 stays empty.
    std::array<std::vector<engine::Handle<Defender>>, FieldGeometry::kLaneListCount> DefenderLane;
    bool mouseOn = false;
    engine::Handle<DefenderButton> defenderButton;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPointerOver() override;
    void OnPointerLeave() override;
    void OnPointerPress() override;
    void OnDebugOverlay(engine::DebugOverlay& overlay) override;
    void OnDestroy() override;

    // A button chose a kind (Emerald: a target is chosen instead of a square).
    void SetDefenderToSpawn(int typePassedByDefenderButton, int costPassedByDefenderButton,
                            DefenderButton* buttonPressed);
    // Lays the chosen egg on the marked square, if a square is marked.
    void CallMascotWithEgg();
    // The pointer's square, into mouseScreenPos, mouseWorldPos and snapToGridPos.
    void GetSnapToGridPos();
    // A dragged dragon asks for its line: returns the usable destination's position, or (0, 0, 0).
    engine::Vec3 DrawLine(engine::Vec2 start, Defender& defender);
    // Moves defenderToMove to the marked square (nothing calls it in the game; kept for tools).
    void CallDefenderMoveToPosMethod();
    // The first lesson's placement: a Ruby on row 3, columns 1 to 5, for free.
    engine::Sequence PlaceFirstDefender();

    // Ends every choice and removes every marker. Safe with no grid in the scene.
    static void ClearAll();
    static void CleanGrid();
    // Removes one reservation exactly equal to the position, if there is one.
    static void FreeSpaceOnGrid(engine::Vec3 defenderPos);
    static bool IsReserved(engine::Vec3 pos);
    // Placing, moving or choosing an attack.
    static bool IsChoosing() { return isChoosingMove || isPlacing || isChoosingAttack; }

    // Lane list helpers (dragons call them when they activate, move and die).
    void AddToLane(Defender& defender, int lane);
    void RemoveFromLane(const Defender& defender, int lane);
    bool InLane(const Defender& defender, int lane) const;
    // Lanes a dragon is listed in (tests, checks: a dragon is in exactly one while active).
    int LaneListingsOf(const Defender& defender) const;

private:
    engine::Sequence SelectEmeraldAttack();
    void Hover();
    void LargeTest();
    void ShowGrid();
    engine::Camera* ViewCamera() const;
    engine::GameObject* MakeMarker(const engine::Prefab& prefab, engine::Vec3 at);
    static void DestroyMarker(engine::Handle<engine::GameObject>& marker);
    static bool Within(engine::Vec2 p, float minX, float maxX, float minY, float maxY);

    engine::SequenceHandle attackChoice;
};

}  // namespace kivalor
