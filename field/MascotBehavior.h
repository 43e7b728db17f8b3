#pragma once
// The mascot, the small dragon in the queen's service who lives in the cave at the top left. When the
// player has chosen a square it flies out carrying an egg (or a meat plant's sprout), drops it one
// unit above the square and flies back; for the Emerald it flies the attack itself. While it is out
// the egg buttons are off, so one egg at a time is on its way. Scripts move it with LerpToPoint.
#include <array>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/SortingGroup.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "field/Egg.h"

namespace kivalor {

class MascotBehavior : public engine::Component {
public:
    static constexpr engine::Vec2 insideCavePos{-1.5f, 6.5f};
    static constexpr engine::Vec2 outsideCavePos{0, 6};
    static constexpr float kInCaveScale = 0.2f;
    static constexpr float kCaveLeg = 0.5f;      // each leg of the way out and back in
    static constexpr float kToDropPoint = 0.3f;  // from wherever it is to the drop point
    static constexpr int kOutOrder = 400;
    static constexpr int kCloseUpOrder = 450;
    // Its shadow lies this far below it, drawn under every character on the field.
    static constexpr float kShadowDrop = 1.2f;
    static constexpr int kShadowOrder = 5;
    static constexpr float kLaneSweepEndX = 12.5f;
    static constexpr float kLavaBallWait = 4;

    static inline engine::Handle<MascotBehavior> instance;
    // Out of the cave and free to fly to a point.
    static inline bool isReady = false;
    // Where the current egg is to be laid (also the lava ball's target).
    static inline engine::Vec3 eggPos;

    // ---- scene values ----
    engine::Handle<engine::Animator> myAnimator;
    engine::Handle<engine::SpriteRenderer> eggSpriteRenderer;
    engine::Handle<engine::SortingGroup> mySortingGroup;
    engine::Handle<engine::GameObject> myShadow;       // the picture, sorted with the ground
    engine::Handle<engine::GameObject> myShadowPlace;  // a part of the mascot: where the picture goes
    engine::Prefab lavaBallPrefab;
    engine::Handle<engine::GameObject> emeraldFirePoint;
    engine::Material plantMaterial;
    engine::Material defaultMaterial;
    // Per kind (Egg::Type): what it carries and what it lays.
    std::array<const engine::Sprite*, Egg::kKindCount> carriedSprites{};
    std::array<engine::Prefab, Egg::kKindCount> laidTemplates;

    // Where it is in its round, for the state report.
    enum class Phase { Cave, Leaving, Flying, Dropping, Out, Returning, Attacking };

    // ---- state ----
    Phase phase = Phase::Cave;
    int eggType = Egg::Ruby;
    engine::Vec2 mascotPos;
    engine::Vec2 dropPoint{1, 6};
    bool endOfAnimation = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAnimationEvent(std::string_view eventName) override;
    void OnLateUpdate() override;
    void OnDebugOverlay(engine::DebugOverlay& overlay) override;
    void OnDestroy() override;

    // Sends the mascot with an egg of a kind to a square (outAndBackToCave false: it is already out
    // and stays out). The Emerald kind flies its attack instead.
    void SetEggAndGo(engine::Vec2 snapToGridPos, int DefenderTypePassed, bool outAndBackToCave);
    // Shows the kind's egg under the mascot, before a scripted delivery.
    void SetEgg(int eggTypePassed);
    engine::Sequence AnimateOutOfCave();
    // tutorial: the egg buttons stay off after the return.
    engine::Sequence AnimateIntoCave(bool tutorial);
    // Flies to a point in 0.5 / speed seconds whatever the distance, turning to face its way and
    // growing or shrinking to `scale`; at the end it faces facingAtEnd (-1 right, 1 left).
    engine::Sequence LerpToPoint(engine::Vec2 finalPos, float scale, float facingAtEnd, bool lookPlayer, float speed);
    // For the scripted stages: the scene's mascot flies (LerpToPoint at speed 1, run on the mascot so
    // it ends with it; an empty handle without a mascot), or looks at the player or away.
    static engine::SequenceHandle FlyTo(engine::Vec2 finalPos, float scale, float facingAtEnd, bool lookPlayer);
    static void LookAtPlayer(bool look);
    void CancelDropEgg();
    void Scream();
    void WinSequence();
    // Drops whatever egg or sprout a cut-short delivery left in its paws (the day ended).
    void EmptyPaws();
    // The kind of the egg or sprout in its paws, or -1 when they are empty.
    int CarriedKind() const;
    // "cave", "leaving", "flying", "dropping", "out", "returning" or "attacking" (the Emerald's).
    static const char* PhaseName(Phase phase);

    // Called by its animation at marked frames.
    void InstantiateDefender();
    void AnimationEnd();
    void ShootLavaBall();

private:
    engine::Sequence LerpToDropPointAndDropEgg(bool outAndBackToCave);
    engine::Sequence EmeraldAttack(engine::Vec2 target);
    void SetOrder(int order);
    void SetLook(bool lookPlayer, bool lookSad);
};

}  // namespace kivalor
