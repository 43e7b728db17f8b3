#include "field/GridCursor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/NavInput.h"
#include "engine/NightLook.h"
#include "engine/PointerRouter.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "field/Defender.h"
#include "field/DefenderButton.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "field/MeatDrop.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "progression/CrystalObject.h"

namespace kivalor {

using engine::Input;
using engine::NavAction;
using engine::NavInput;
using engine::PointerSource;
using engine::Vec2;

namespace {
// The cursor breathes a little so the eye finds it: scale 1 ± this, once every period.
constexpr float kPulse = 0.03f;
constexpr double kPulsePeriod = 1.6;
// The glow's strength follows the night: none at full day, full once the tint is this dark.
constexpr float kFullGlowBelow = 0.55f;
// How strongly the frame's copy is added at full night: enough to bring its band back to gold.
constexpr float kNightLight = 0.6f;

engine::UiSystem* Ui() {
    engine::Engine* e = engine::Engine::Current();
    return e != nullptr ? e->GetSystem<engine::UiSystem>() : nullptr;
}

Vec2 ToScreen(Vec2 world) {
    engine::Camera* cam = engine::Camera::Main();
    return cam != nullptr ? cam->WorldToScreenPoint(engine::Vec3{world}) : world;
}

std::vector<DefenderButton*> ShownButtons() {
    std::vector<DefenderButton*> shown;
    for (auto& h : UIManager::DefenderButtonList) {
        if (DefenderButton* b = h.Get(); b != nullptr && b->IsShown()) shown.push_back(b);
    }
    return shown;
}
}  // namespace

GridCursor::Square GridCursor::Step(Square from, int dx, int dy) {
    return {std::clamp(from.column + dx, 1, FieldGeometry::kColumns), std::clamp(from.row + dy, 1, FieldGeometry::kRows)};
}

GridCursor::Square GridCursor::SquareOf(Vec2 world) {
    engine::Vec3 s = FieldGeometry::SquareAt(world);
    return {static_cast<int>(s.x), static_cast<int>(s.y)};
}

void GridCursor::OnCreate() {
    instance = this;
    square = kStart;
    engine::Handle<GridCursor> self = this;
    NavInput::SetWorldProbe([self] { return self && self->FieldFree(); });
}

void GridCursor::OnDestroy() {
    if (instance.Get() != this) return;  // a later scene's cursor has taken over
    instance = nullptr;
    NavInput::SetWorldProbe({});
}

bool GridCursor::Shown() const { return NavInput::Current() == NavInput::Target::World && fieldFree; }

bool GridCursor::FieldFree() const {
    // A window over the middle of the field (pause, a dialogue, the day's end, the crystal screen)
    // takes the keys; things lying on the field in world canvases (meat) do not.
    if (GridController::instance.Get() == nullptr || engine::Camera::Main() == nullptr) return false;
    engine::UiSystem* ui = Ui();
    engine::Graphic* top = ui != nullptr ? ui->Raycast(ToScreen({5, 3})) : nullptr;
    if (top == nullptr) return true;
    const auto* canvas = top->GetComponentInParent<engine::Canvas>();
    return canvas != nullptr && canvas->mode == engine::Canvas::Mode::World;
}

void GridCursor::OnUpdate() {
    if (releaseNext) {
        Input::FeedMouseButton(Input::kLeft, false, PointerSource::Keys);
        releaseNext = false;
    }
    const bool eggKey = NavInput::EggSlot() != 0 || NavInput::Pressed(NavAction::EggNext) ||
                        NavInput::Pressed(NavAction::EggPrevious);
    // Whether a window covers the field is asked only while the keys are at work (it costs a look
    // at the whole interface).
    fieldFree = (NavInput::Current() == NavInput::Target::World || carrying || eggKey) && FieldFree();
    if (carrying && (Input::PointerUsed() || !fieldFree)) DropCarried();
    // The egg buttons answer wherever a tap on them would (the crystal screen takes its kinds so),
    // and bring the cursor when the field is free.
    if (eggKey && fieldFree) NavInput::SetTarget(NavInput::Target::World);
    if (int slot = NavInput::EggSlot(); slot != 0) {
        PressEggSlot(slot);
    } else if (eggKey) {
        CycleEgg(NavInput::Pressed(NavAction::EggNext) ? 1 : -1);
    }
    if (!fieldFree || NavInput::Current() != NavInput::Target::World) return;
    if (NavInput::Revealed()) {
        PointAt(Centre(square));  // shown where it was: the square's marker comes with it
        return;
    }
    if (NavInput::MoveX() != 0 || NavInput::MoveY() != 0) Move(NavInput::MoveX(), NavInput::MoveY());
    if (NavInput::Pressed(NavAction::Confirm)) Confirm();
}

void GridCursor::Move(int dx, int dy) {
    square = Step(square, dx, dy);
    // The pointer follows: the grid marks the square as it does under a resting mouse, and a held
    // dragon is dragged along.
    PointAt(Centre(square));
}

void GridCursor::PointAt(Vec2 world) const { Input::FeedPointerPosition(ToScreen(world), PointerSource::Keys); }

void GridCursor::TapAt(Vec2 world) {
    PointAt(world);
    Input::FeedMouseButton(Input::kLeft, true, PointerSource::Keys);
    releaseNext = true;
}

void GridCursor::Confirm() {
    if (carrying) {
        // Let go over the square the cursor is on: the dragon goes there if it may.
        PointAt(Centre(square));
        Input::FeedMouseButton(Input::kLeft, false, PointerSource::Keys);
        carrying = false;
        return;
    }
    Vec2 at;
    if (GridController::IsChoosing()) {
        TapAt(Centre(square));
    } else if (ThingToTap(at)) {
        TapAt(at);
    } else if (DragonHere()) {
        PointAt(Centre(square));
        Input::FeedMouseButton(Input::kLeft, true, PointerSource::Keys);
        carrying = true;
        carriedFrom = square;
    } else {
        TapAt(Centre(square));
    }
}

void GridCursor::DropCarried() {
    if (!carrying) return;
    carrying = false;
    // Back over its own square (a taken one: the grid's marker goes), let go there a frame later,
    // so the dragon stays.
    square = carriedFrom;
    PointAt(Centre(carriedFrom));
    releaseNext = true;
}

bool GridCursor::ThingToTap(Vec2& at) const {
    if (PointManager* points = PointManager::instance.Get()) {
        for (auto& h : points->meatDrops) {
            MeatDrop* drop = h.Get();
            if (drop == nullptr || drop->picked || drop->free || !drop->gameObject().ActiveInHierarchy()) continue;
            Vec2 p = drop->GetWorldPos().XY();
            if (SquareOf(p) == square) {
                at = p;
                return true;
            }
        }
    }
    for (CrystalObject* crystal : gameObject().GetScene().FindObjectsOfType<CrystalObject>()) {
        Vec2 p = crystal->transform().Position().XY();
        if (!crystal->picked && SquareOf(p) == square) {
            at = p;
            return true;
        }
    }
    return false;
}

bool GridCursor::DragonHere() const {
    engine::Collider* c = engine::PointerRouter::FrontMostAt(Centre(square));
    Defender* d = c != nullptr ? c->GetComponentInParent<Defender>() : nullptr;
    return d != nullptr && !d->isDead && !d->isMoving;
}

void GridCursor::PressButton(engine::Button& button) {
    engine::UiSystem* ui = Ui();
    const Vec2 at = button.ScreenCenter();
    // Under another widget (a window) a tap would not reach it either.
    if (ui == nullptr || !ui->Reaches(button, at)) return;
    Input::FeedPointerPosition(at, PointerSource::Keys);
    Input::FeedMouseButton(Input::kLeft, true, PointerSource::Keys);
    releaseNext = true;
}

void GridCursor::PressEggSlot(int slot) {
    std::vector<DefenderButton*> shown = ShownButtons();
    if (slot < 1 || slot > static_cast<int>(shown.size())) return;
    if (engine::Button* b = shown[static_cast<std::size_t>(slot - 1)]->myButton.Get()) PressButton(*b);
}

void GridCursor::CycleEgg(int step) {
    std::vector<DefenderButton*> shown = ShownButtons();
    const int count = static_cast<int>(shown.size());
    if (count == 0) return;
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (shown[static_cast<std::size_t>(i)]->IsSelected()) at = i;
    }
    if (at < 0) at = step > 0 ? -1 : count;
    // The next button that can be pressed, round the bar.
    for (int tries = 0; tries < count; ++tries) {
        at = ((at + step) % count + count) % count;
        DefenderButton* b = shown[static_cast<std::size_t>(at)];
        if (b->IsPressable() && !b->IsSelected()) {
            if (engine::Button* button = b->myButton.Get()) PressButton(*button);
            return;
        }
    }
}

void GridCursor::OnLateUpdate() {
    const bool shown = Shown();
    if (engine::GameObject* f = frame.Get()) {
        if (f->ActiveSelf() != shown) f->SetActive(shown);
        if (shown) {
            f->transform().SetPosition({Centre(square), FieldGeometry::kSquareZ});
            const double phase = engine::Time::RealTime() / kPulsePeriod;
            const float s = 1 + kPulse * static_cast<float>(std::sin(phase * 2 * 3.141592653589793));
            f->transform().SetLocalScale({s, s, 1});
        }
    }
    if (engine::SpriteRenderer* g = glow.Get()) {
        engine::Color tint = engine::NightLook::CurrentTint();
        const float brightness = (tint.r + tint.g + tint.b) / 3;
        g->color.a = kNightLight * std::clamp((1 - brightness) / (1 - kFullGlowBelow), 0.0f, 1.0f);
    }
    Report();
}

void GridCursor::Report() {
    const bool shown = Shown();
    if (shown == reportedShown && (!shown || square == reportedSquare)) return;
    reportedShown = shown;
    reportedSquare = square;
    engine::Trace::Event("cursor", {{"x", square.column}, {"y", square.row}, {"shown", shown}});
}

}  // namespace kivalor
