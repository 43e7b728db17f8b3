#include "field/FieldAutoplay.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "combat/Enemy.h"
#include "dragons/Defender_Emerald.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "field/AutoplaySkill.h"
#include "field/BossAutoplay.h"
#include "field/CancelButton.h"
#include "field/ChemistAutoplay.h"
#include "field/CrystalDragonAutoplay.h"
#include "field/TopazAutoplay.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/MeatDrop.h"
#include "field/MeatPlant.h"
#include "field/PointManager.h"
#include "field/RogueSpotter.h"
#include "field/BardAutoplay.h"
#include "field/StoneEgg.h"
#include "field/TornadoAutoplay.h"
#include "field/WizardAutoplay.h"
#include "field/UIManager.h"

namespace kivalor {

namespace {

using engine::Vec2;
using engine::Vec3;
using Lanes = std::array<int, FieldGeometry::kLaneListCount>;

constexpr int kPlantLanes[] = {3, 2, 4, 1, 5};
constexpr int kFirstRubyColumn = 2;
constexpr int kLastRubyColumn = 6;
// The Emerald: soldiers on one lane worth a sweep, the x past which one soldier alone is, the
// columns it aims between (inside the grid) and where it aims a sweep.
constexpr int kEmeraldCrowd = 3;
constexpr float kEmeraldLastDitchX = 2.5f;
constexpr float kEmeraldFieldLeft = 1;
constexpr float kEmeraldFieldRight = 9;
// A file that has come into sight past the last column counts: the Rubies would thin it first.
constexpr float kEmeraldSightX = 10.5f;
constexpr float kEmeraldSweepAimX = 5;
// Where a wizard hit comes back: every lane may see it there.
constexpr float kWizardReturnX = 9;

struct Pending {
    int framesLeft;
    std::function<void()> step;
};

struct State {
    std::vector<Pending> pending;
    // Frames waited since the last decision; it stands still while steps are pending.
    int think = 0;
    engine::Handle<GridController> grid;  // the field it is playing; another one starts afresh
    // Holds instance ids, so a soldier met on many decisions counts once, and still counts after
    // it is gone.
    std::array<std::set<std::uint64_t>, FieldGeometry::kLaneListCount> seen;  // soldiers seen per lane
    std::string lastAction;
};

State& S() {
    static State state;
    return state;
}

// Without a main camera the world point is passed on unchanged.
Vec2 ToScreen(Vec2 world) {
    engine::Camera* cam = engine::Camera::Main();
    return cam != nullptr ? cam->WorldToScreenPoint(Vec3{world, 0}) : world;
}

void After(int frames, std::function<void()> step) { S().pending.push_back({frames, std::move(step)}); }

// A person's click: the pointer comes to rest, the button goes down, then up.
void Click(Vec2 screen, int startIn) {
    // A step planned with 1 runs on the next call of Frame, so startIn 1 moves, presses and
    // releases on the next three frames.
    After(startIn, [screen] { engine::Input::FeedPointerPosition(screen); });
    After(startIn + 1, [] { engine::Input::FeedMouseButton(engine::Input::kLeft, true); });
    After(startIn + 2, [] { engine::Input::FeedMouseButton(engine::Input::kLeft, false); });
}

bool SquareFree(Vec2 square) {
    // A reservation is compared with its z included, so a Topaz's has to be asked for separately.
    Vec3 at{square, FieldGeometry::kSquareZ};
    if (GridController::IsReserved(at) || GridController::IsReserved({square, FieldGeometry::kLargeReservationZ}))
        return false;
    return engine::Physics::OverlapPoint(square, GridController::kTakenSquareMask) == nullptr;
}

// A free square a new dragon may take: on the steam machine's day not one that crowds its lanes.
bool PlaceFree(Vec2 square) { return SquareFree(square) && !BossAutoplay::Crowds(square); }

// A stone egg stands on the square: its reservation is no dragon on the way.
bool HoldsStoneEgg(Vec3 square) {
    for (StoneEgg* e : engine::Scene::Current()->FindObjectsOfType<StoneEgg>()) {
        if (e->transform().Position() == square) return true;
    }
    return false;
}

// Rubies on each lane, the ones whose eggs are on their way counted too (any egg off the back column).
Lanes RubiesPerLane() {
    Lanes rubies{};
    GridController* grid = GridController::instance.Get();
    for (int lane = 1; lane < FieldGeometry::kLaneListCount && grid != nullptr; ++lane) {
        for (auto& d : grid->DefenderLane[lane]) rubies[lane] += d && d->myDefenderType == Egg::Ruby ? 1 : 0;
    }
    for (const Vec3& r : GridController::occupiedGridSpace) {
        int lane = FieldGeometry::Lane(r.y);
        if (r.x >= kFirstRubyColumn && FieldGeometry::IsLane(lane) && !HoldsStoneEgg(r)) ++rubies[lane];
    }
    for (Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        if (!d->activated && !d->gameObject().IsDestroyed() && d->myDefenderType == Egg::Ruby)
            ++rubies[FieldGeometry::Lane(d->transform().Position().y)];
    }
    return rubies;
}

// For each lane: the x of the nearest soldier or alarm coming down it (a large number when none).
std::array<float, FieldGeometry::kLaneListCount> Threats() {
    std::array<float, FieldGeometry::kLaneListCount> nearest;
    // Decide takes anything below 1e8 as a real threat, so this filler has to stay well above
    // that.
    nearest.fill(1e9f);
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return nearest;
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        for (auto& e : spawner->enemiesOnLane[lane]) {
            if (!e) continue;
            nearest[lane] = std::min(nearest[lane], e->transform().Position().x);
            // Besides finding the nearest, this feeds the per-lane history that Decide's scoring
            // uses later.
            S().seen[lane].insert(e->InstanceId().Value());
        }
    }
    for (auto& arrow : spawner->laneArrows) {
        if (!arrow || !arrow->ActiveInHierarchy()) continue;
        int lane = FieldGeometry::Lane(arrow->transform().Position().y);
        // An alarm counts as one square farther off than it is drawn, so at equal x a real soldier
        // comes first.
        if (FieldGeometry::IsLane(lane)) nearest[lane] = std::min(nearest[lane], arrow->transform().Position().x + 1);
    }
    return nearest;
}

// The kind's button as a person sees it: on screen, uncovered and usable (the bar may not be in yet).
engine::Button* ShownButton(int kind) {
    DefenderButton* b = UIManager::ButtonOfKind(kind);
    engine::Engine* engine = engine::Engine::Current();
    engine::UiSystem* ui = engine != nullptr ? engine->GetSystem<engine::UiSystem>() : nullptr;
    if (b == nullptr || ui == nullptr) return nullptr;
    engine::Button* shown = ui->FindButton(b->gameObject().Name());
    // The lookup goes by name, so the result is compared with the kind's own button before it is
    // trusted.
    return shown == b->myButton.Get() ? shown : nullptr;
}

bool Pressable(int kind) { return ShownButton(kind) != nullptr; }

// Where a person would tap a meat drop: its middle, or another point of the meat that nothing on
// top of it covers. A drop hidden under a button (the notebook's, in the corner) cannot be tapped,
// and a tap there would press the button instead.
bool TapPointOf(const MeatDrop& drop, Vec2& out) {
    const Vec2 middle = drop.GetWorldPos().XY();
    engine::Engine* engine = engine::Engine::Current();
    engine::UiSystem* ui = engine != nullptr ? engine->GetSystem<engine::UiSystem>() : nullptr;
    if (ui == nullptr) {
        out = middle;
        return true;
    }
    constexpr float kEdge = 0.2f;  // inside the meat's 0.55 world units
    for (Vec2 offset :
         {Vec2{0, 0}, Vec2{kEdge, kEdge}, Vec2{-kEdge, kEdge}, Vec2{kEdge, -kEdge}, Vec2{-kEdge, -kEdge}}) {
        engine::Graphic* top = ui->Raycast(ToScreen(middle + offset));
        if (top != nullptr && top->transform().IsChildOf(drop.transform())) {
            out = middle + offset;
            return true;
        }
    }
    return false;
}

// Where the Emerald does most good: the lane with the most soldiers already on the field (at least
// three, or one that has got past every Ruby to the back columns). A lane sweep needs only its row;
// a lava ball lands on the soldier nearest the cave, kept inside the field's edges.
bool EmeraldTarget(Vec2& out) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return false;
    // A wizard caught without its bubble: the flames end it before the next hit sends it away. Not
    // on the machine's day: there the Emerald is kept for the machine, whose next visit does not
    // wait for it to grow back, and a wizard it only sends away costs the meat the lanes need.
    Vec2 caught;
    if (!BossAutoplay::Today() && WizardAutoplay::Unshielded(caught)) {
        out = {std::clamp(caught.x, kEmeraldFieldLeft, kEmeraldFieldRight), caught.y};
        return true;
    }
    int bestLane = 0;
    int bestCount = 0;
    float bestNearest = 1e9f;
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        int count = 0;
        float nearest = 1e9f;
        for (auto& e : spawner->enemiesOnLane[lane]) {
            // A shielded wizard is not burnt: it is no reason to send the flames.
            if (!e || WizardAutoplay::Shielded(*e)) continue;
            float x = e->transform().Position().x;
            if (x > kEmeraldSightX) continue;
            ++count;
            nearest = std::min(nearest, x);
        }
        // A lane whose dragons all stand frozen stops nobody: anyone on the grid there is a last ditch.
        const float lastDitch = WizardAutoplay::LaneFrozen(lane) ? kEmeraldFieldRight : kEmeraldLastDitchX;
        bool worth = count >= kEmeraldCrowd || (count > 0 && nearest < lastDitch);
        if (worth && (count > bestCount || (count == bestCount && nearest < bestNearest))) {
            bestLane = lane;
            bestCount = count;
            bestNearest = nearest;
        }
    }
    if (bestLane == 0) return false;
    float x = Defender_Emerald::crystalUpgd == 0 ? bestNearest : kEmeraldSweepAimX;
    out = {std::clamp(x, kEmeraldFieldLeft, kEmeraldFieldRight), static_cast<float>(bestLane)};
    return true;
}

}  // namespace

const std::string& FieldAutoplay::LastAction() { return S().lastAction; }

void FieldAutoplay::Reset() { S() = State{}; }

void FieldAutoplay::Frame() {
    State& s = S();
    if (GridController::instance != s.grid) {
        Reset();
        S().grid = GridController::instance;
    }
    if (!s.grid) return;  // not a battle
    // The steps planned earlier, in order, each when its frame comes.
    std::vector<Pending> due;
    for (auto& p : s.pending) {
        if (--p.framesLeft <= 0) due.push_back(p);
    }
    s.pending.erase(
        std::remove_if(s.pending.begin(), s.pending.end(), [](const Pending& p) { return p.framesLeft <= 0; }),
        s.pending.end());
    for (auto& p : due) p.step();
    if (!s.pending.empty() || GameStatus::gameOver || GameStatus::paused) return;
    if (guide && guide()) return;
    if (++s.think < kThinkFrames + AutoplaySkill::ExtraThinkFrames()) return;
    s.think = 0;
    Decide();
}

void FieldAutoplay::Tap(Vec2 world, const std::string& what) {
    S().lastAction = what;
    engine::Trace::Event("autoplay", {{"do", what}, {"x", world.x}, {"y", world.y}});
    Click(ToScreen(world), 1);
}

void FieldAutoplay::ClickScreen(Vec2 screen, const std::string& what) {
    S().lastAction = what;
    engine::Trace::Event("autoplay", {{"do", what}});
    Click(screen, 1);
}

void FieldAutoplay::Drag(Vec2 fromWorld, Vec2 toWorld, int frames, const std::string& what) {
    S().lastAction = what;
    engine::Trace::Event(
        "autoplay", {{"do", what}, {"x", fromWorld.x}, {"y", fromWorld.y}, {"toX", toWorld.x}, {"toY", toWorld.y}});
    After(1, [fromWorld] { engine::Input::FeedPointerPosition(ToScreen(fromWorld)); });
    After(2, [] { engine::Input::FeedMouseButton(engine::Input::kLeft, true); });
    const int steps = std::max(frames, 1);
    for (int i = 1; i <= steps; ++i) {
        const Vec2 at = fromWorld + (toWorld - fromWorld) * (static_cast<float>(i) / static_cast<float>(steps));
        After(2 + i, [at] { engine::Input::FeedPointerPosition(ToScreen(at)); });
    }
    // The hand rests on the square a moment before it lets go.
    After(steps + 8, [] { engine::Input::FeedMouseButton(engine::Input::kLeft, false); });
}

bool FieldAutoplay::Busy() { return !S().pending.empty(); }

bool FieldAutoplay::Place(int kind, Vec2 square) {
    engine::Button* button = ShownButton(kind);
    if (button == nullptr || AutoplaySkill::PutsOffEgg()) return false;
    // The Emerald aims at a point of the field, not at a free square.
    square = AutoplaySkill::Misplace(square, kind == Egg::Emerald ? std::function<bool(Vec2)>{} : SquareFree);
    std::string what = std::string("place ") + Egg::Name(kind) + " " + std::to_string(static_cast<int>(square.x)) +
                       " " + std::to_string(static_cast<int>(square.y));
    S().lastAction = what;
    engine::Trace::Event("autoplay", {{"do", "place"}, {"kind", Egg::Name(kind)}, {"x", square.x}, {"y", square.y}});
    Click(button->ScreenCenter(), 1);
    Click(ToScreen(square), 5);
    return true;
}

bool FieldAutoplay::Decide() {
    if (WizardAutoplay::PickUpCrystal()) return true;
    PointManager* points = PointManager::instance.Get();
    if (points != nullptr) {
        for (auto& h : points->meatDrops) {
            MeatDrop* drop = h.Get();
            Vec2 at;
            if (drop != nullptr && !drop->picked && !drop->free && drop->meatImage && drop->meatImage->color.a > 0.5f &&
                !AutoplaySkill::MissesDrop(drop->InstanceId().Value()) && TapPointOf(*drop, at)) {
                Tap(at, "tap meat");
                return true;
            }
        }
    }
    if (RogueSpotter::TapHidden()) return true;
    if (ChemistAutoplay::Dodge(SquareFree)) return true;
    for (MeatPlant* plant : engine::Scene::Current()->FindObjectsOfType<MeatPlant>()) {
        if (plant->hasMeat && !plant->isDead) {
            Tap(plant->transform().Position().XY(), "pick plant");
            return true;
        }
    }
    if (GridController::IsChoosing()) {
        // A choice left open (its square was taken meanwhile): drop it.
        if (CancelButton* cancel = UIManager::cancelButton.Get(); cancel != nullptr && cancel->myButton) {
            S().lastAction = "cancel";
            Click(cancel->myButton->ScreenCenter(), 1);
        }
        return true;
    }
    if (!UIManager::buttonsEnabled || MascotBehavior::isReady) return false;

    const auto threats = Threats();
    const Lanes rubies = RubiesPerLane();
    Vec2 emeraldAt;
    if (Pressable(Egg::Emerald) && (BossAutoplay::EmeraldTarget(emeraldAt) || EmeraldTarget(emeraldAt)))
        return Place(Egg::Emerald, emeraldAt);
    auto rubySquare = [](int lane, Vec2& out) {
        if (WizardAutoplay::Spread(lane, kFirstRubyColumn, kLastRubyColumn, PlaceFree, out)) return true;
        for (int x = kFirstRubyColumn; x <= kLastRubyColumn; ++x) {
            Vec2 square{static_cast<float>(x), static_cast<float>(lane)};
            if (PlaceFree(square) && !ChemistAutoplay::Dangerous(square)) {
                out = square;
                return true;
            }
        }
        return false;
    };
    // A lane with a soldier (or its alarm) coming and no Ruby: the nearest threat first. Meat is
    // saved for it rather than spent on anything else.
    // While a wizard is about, every lane without a Ruby is one: a wizard hit comes back with its
    // shield whole on the emptiest lane. Not on the machine's day: its lanes hold two dragons at
    // most and the meat is short, so a Ruby on every empty lane, each one the green wizard's
    // lightning fells, would leave the lanes the soldiers come down with none.
    const bool wizard = WizardAutoplay::AnyAlive() && !BossAutoplay::Today();
    auto coming = [&](int lane) { return wizard ? std::min(threats[lane], kWizardReturnX) : threats[lane]; };
    int urgent = 0;
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        const bool full = BossAutoplay::Crowds({static_cast<float>(kFirstRubyColumn), static_cast<float>(lane)});
        if (coming(lane) < 1e8f && rubies[lane] == 0 && !full && (urgent == 0 || coming(lane) < coming(urgent)))
            urgent = lane;
    }
    int plants = GridController::plantCount;
    for (const Vec3& r : GridController::occupiedGridSpace)
        plants += r.x < kFirstRubyColumn && !HoldsStoneEgg(r) ? 1 : 0;
    auto placePlant = [] {
        for (int lane : kPlantLanes) {
            Vec2 at{1, static_cast<float>(lane)};
            if (SquareFree(at)) return Place(Egg::Plant, at);
        }
        return false;
    };
    if (BossAutoplay::PlantsFirst(plants) && Pressable(Egg::Plant) && placePlant()) return true;
    Vec2 square;
    if (urgent != 0) return rubySquare(urgent, square) && Place(Egg::Ruby, square);
    if (Pressable(Egg::Ruby) && WizardAutoplay::BehindTheSpike(PlaceFree, square)) return Place(Egg::Ruby, square);
    if (Pressable(Egg::Ruby) && BardAutoplay::Where(PlaceFree, square)) return Place(Egg::Ruby, square);
    if (Pressable(Egg::Topaz) && BardAutoplay::TopazWhere(PlaceFree, square)) return Place(Egg::Topaz, square);
    if (Pressable(Egg::Crystal) && CrystalDragonAutoplay::Choose(square, PlaceFree)) return Place(Egg::Crystal, square);
    if (Pressable(Egg::Tornado) && TornadoAutoplay::Where(PlaceFree, square)) return Place(Egg::Tornado, square);
    if (TopazAutoplay::Choose(square, PlaceFree)) {
        if (Pressable(Egg::Topaz)) return Place(Egg::Topaz, square);
        if (TopazAutoplay::WorthWaitingFor()) return false;  // the meat is saved for it
    }

    if (plants < kPlants && Pressable(Egg::Plant) && placePlant()) return true;
    // More Rubies, keeping a little meat in hand: first on a lane that has none (soldiers come down
    // every lane in turn), then where the most soldiers have come.
    int cost = UIManager::ButtonOfKind(Egg::Ruby) != nullptr ? UIManager::ButtonOfKind(Egg::Ruby)->myCurrentCost : 0;
    if (points == nullptr || points->currentPoints < cost + kSpareMeat) return false;
    int busiest = 0;
    float best = 0;
    for (int lane : kPlantLanes) {
        float seen = static_cast<float>(S().seen[lane].size() + (threats[lane] < 1e8f ? 2 : 0));
        float score = rubies[lane] == 0 ? 1000 + seen : seen / (1.0f + rubies[lane]);
        if (score > best) {
            best = score;
            busiest = lane;
        }
    }
    return busiest != 0 && rubySquare(busiest, square) && Place(Egg::Ruby, square);
}

}  // namespace kivalor
