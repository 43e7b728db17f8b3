// The ending, after the steam machine's fall. The mascot talks the victory over, flies into the cave
// and is crowned there by the queen with a stroke of her sword; it comes out wearing the crown, and
// the four dragons walk out of the cave to their places on the field, one every two seconds. Then
// the queen herself leaves the cave for the first time, everybody celebrates under the confetti,
// the picture fades to black and the game thanks the player before the start screen comes back.
#include <cmath>
#include <cstddef>

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "battle/LevelLoader.h"
#include "diagnostics/CameraShake.h"
#include "diagnostics/Confetti.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/FieldGeometry.h"
#include "field/MascotBehavior.h"
#include "field/MascotRig.h"
#include "story/QueenRig.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::NextFrame;
using engine::Sequence;
using engine::Vec2;
using engine::Vec3;
using engine::WaitSeconds;

constexpr const char* kCrown = "MCrown";
constexpr Vec2 kOverTheField{5, 4};
constexpr Vec2 kBesideTheCave{4, 5};
constexpr Vec2 kBesideTheQueen{6, 4};
constexpr Vec2 kQueenStands{4, 4};
constexpr float kQueenLeg = 0.5f;  // each of her two motions, in seconds
constexpr float kCrownShake = 0.3f;
constexpr float kCrownShakeStrength = 0.03f;
constexpr float kWalkGap = 2;
constexpr float kCelebration = 2;
constexpr float kFade = 5;
constexpr float kBeforeTheThanks = 1;

// Where the four dragons take their places, in the order they walk out, and which way they face.
struct Place {
    Vec2 at;
    bool faceLeft;
};
constexpr Place kPlaces[] = {{{2, 3}, false}, {{8, 3}, true}, {{7, 5}, true}, {{3, 5}, false}};

void TraceStep(const char* step) { engine::Trace::Event("ending", {{"step", step}}); }

SoundBoard* Board() { return SoundBoard::instance.Get(); }

void SetEndingBool(engine::Animator* animator, const char* name) {
    if (animator != nullptr && animator->HasParameter(name)) animator->SetBool(name, true);
}
}  // namespace

Sequence Tutorial::Ending() {
    SetLookPlayer(true);
    co_await WaitSeconds{3};
    co_await Say(0);
    co_await NextFrame();
    co_await Fly(kOverTheField, 1, 1, false);
    co_await Say(1);
    co_await Fly(kBesideTheCave, 1, -1, true);
    SetLookPlayer(true);
    co_await Say(2);

    // In the cave the queen crowns the mascot.
    engine::Handle<MascotBehavior> mascot = MascotBehavior::instance.Get();
    if (mascot) co_await mascot->StartSequence(mascot->AnimateIntoCave(true));
    co_await WaitSeconds{1};
    co_await Say(3);
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(kCrownShake, kCrownShakeStrength, 0, false);
    if (SoundBoard* board = Board()) board->PlaySFX(board->swordSFX1, 0, 1);
    engine::GameObject* crown = gameObject().GetScene().Find(kCrown);
    engine::SpriteRenderer* crownPicture = crown != nullptr ? crown->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (crownPicture != nullptr) {
        crownPicture->SetEnabled(true);
    } else {
        engine::Log::WarningOnce("ending-crown", "the ending has no crown to show");
    }
    TraceStep("crown");
    co_await WaitSeconds{kCrownShake};
    co_await Say(4);

    if (mascot) co_await mascot->StartSequence(mascot->AnimateOutOfCave());
    co_await Fly(kOverTheField, 1, -1, true);
    co_await Say(5);
    co_await Fly(kBesideTheQueen, 1, 1, true);

    // The dragons walk out to their places, one every two seconds.
    for (std::size_t i = 0; i < defenders.size() && i < std::size(kPlaces); ++i) {
        const Place& place = kPlaces[i];
        if (Defender* d = defenders[i].Get()) {
            d->StartSequence(d->EndingMoveToPos(Vec3{place.at, FieldGeometry::kSquareZ}, place.faceLeft));
            engine::Trace::Event("ending_walk", {{"index", static_cast<int>(i)},
                                                 {"x", place.at.x},
                                                 {"y", place.at.y},
                                                 {"faceLeft", place.faceLeft}});
        }
        co_await WaitSeconds{kWalkGap};
    }

    // The queen comes out.
    if (engine::Animator* q = queen.Get()) {
        q->gameObject().SetActive(true);
        q->Play(QueenRig::kFlyingState);
        TraceStep("queen");
        co_await QueenOutOfCave();
        co_await LerpQueen(kQueenStands, 1, -1);
    } else {
        engine::Log::WarningOnce("ending-queen", "the ending has no queen; it goes on without her");
    }
    co_await Say(6);

    // Everybody celebrates.
    SetEndingBool(mascot ? mascot->myAnimator.Get() : nullptr, MascotRig::kEnding);
    SetEndingBool(queen.Get(), QueenRig::kEnding);
    if (!GameStatus::winGameDelegate.Empty()) GameStatus::winGameDelegate.Invoke();
    if (SoundBoard* board = Board()) {
        board->PlaySFX(board->cheer, 0, 1);
        board->PlayMusic(board->Theme_VictoryOut, 0, true);
    }
    if (Confetti* confetti = gameObject().GetScene().FindObjectOfType<Confetti>()) confetti->StartConfetti();
    TraceStep("celebration");
    co_await WaitSeconds{kCelebration};

    if (GameStatus* status = GameStatus::instance.Get()) co_await status->StartSequence(status->FadeOut(kFade));
    TraceStep("faded");
    if (LevelLoader* loader = LevelLoader::instance.Get()) loader->LoadNextScene(kBeforeTheThanks);
}

Sequence Tutorial::QueenOutOfCave() {
    engine::Handle<engine::Animator> q = queen;
    const Vec3 fromScale{MascotBehavior::kInCaveScale, MascotBehavior::kInCaveScale, 1};
    const Vec3 toScale{-1, 1, 1};
    const Vec3 from{MascotBehavior::insideCavePos, 0};
    const Vec3 to{MascotBehavior::outsideCavePos, 0};
    for (float t = 0;;) {
        if (!q) co_return;
        if (t >= 1) break;
        t += engine::Time::DeltaTime() / kQueenLeg;
        q->transform().SetLocalScale(engine::Mathf::Lerp(fromScale, toScale, t));
        q->transform().SetPosition(engine::Mathf::Lerp(from, to, t));
        co_await NextFrame();
    }
}

Sequence Tutorial::LerpQueen(Vec2 finalPos, float scale, float facingAtEnd) {
    engine::Handle<engine::Animator> q = queen;
    if (!q) co_return;
    const Vec3 start{q->transform().Position().XY(), 0};
    const float startFacing = start.x <= finalPos.x ? -1.0f : 1.0f;
    const Vec3 was = q->transform().LocalScale();
    const Vec3 startScale{std::abs(was.x) * startFacing, was.y, 1};
    const Vec3 endScale{scale * startFacing, scale, 1};
    const Vec3 end{finalPos, 0};
    for (float t = 0;;) {
        if (!q) co_return;
        if (t >= 1) break;
        t += engine::Time::DeltaTime() / kQueenLeg;
        q->transform().SetPosition(engine::Mathf::Lerp(start, end, t));
        q->transform().SetLocalScale(engine::Mathf::Lerp(startScale, endScale, t));
        co_await NextFrame();
    }
    if (q->HasParameter(QueenRig::kLookPlayer)) q->SetBool(QueenRig::kLookPlayer, true);
    q->transform().SetLocalScale({scale * facingAtEnd, scale, 1});
    engine::Trace::Event("queen", {{"x", finalPos.x}, {"y", finalPos.y}, {"facing", facingAtEnd}});
}

}  // namespace kivalor
