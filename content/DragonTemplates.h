#pragma once
// The recipes of the dragons the mascot's eggs hatch into and of the eggs themselves: the Ruby with
// its two fireballs, the Emerald of its cut-scene, the Crystal dragon with its two shards, the Tornado, the
// Topaz with its bolt, and an egg for each, all with their numbers from data/defenders.toml. Registered by
// id: "ruby", "ruby_egg", "emerald", "emerald_egg", "crystal_dragon", "crystal_egg", "tornado",
// "tornado_egg", "topaz", "topaz_egg", "lava_ball".
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

class DragonTemplates {
public:
    static engine::Prefab Ruby();
    // The Ruby's cut-out parts under its animated model (origin between its feet), named as the
    // "ruby" rig's curves name them.
    static void BuildRubyFigure(engine::GameObject& model);
    static engine::Prefab Emerald();
    // The Emerald's parts, built as the Ruby's are, with the gush of its spew at its lips.
    static void BuildEmeraldFigure(engine::GameObject& model);
    static engine::Prefab Crystal();
    // The Crystal dragon's parts, built as the Ruby's are, in its own drawings.
    static void BuildCrystalFigure(engine::GameObject& model);
    static engine::Prefab Tornado();
    // The Tornado's parts, built as the Ruby's are, in its violet with its swirl wings.
    static void BuildTornadoFigure(engine::GameObject& model);
    static engine::Prefab Topaz();
    // The Topaz's parts, built as the Ruby's are, in its own drawings (its rig makes it big).
    static void BuildTopazFigure(engine::GameObject& model);
    // The shock that crackles on whoever the Topaz's bolt strikes: gold sparks flickering round it.
    static engine::Prefab TopazShock();
    // The egg of a kind, hatching into the dragon template registered under dragonId.
    static engine::Prefab EggOf(int kind, const char* dragonId);
    static engine::Prefab LavaBall();
    static void RegisterAll();
    // The template id of a kind's dragon and of its egg ("" for kinds laid without an egg).
    static const char* DragonId(int kind);
    static const char* EggId(int kind);
};

}  // namespace kivalor
