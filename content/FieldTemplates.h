#pragma once
// The recipes of what else stands on the player's side of the field: the meat plant with its poison
// bursts, the stone egg, the meat drop, and the grid's six square markers. Registered by id:
// "meat_plant", "stone_egg", "meat_drop", "place_marker", "large_place_marker", "red_marker",
// "large_red_marker", "lane_marker", "area_marker".
#include <string>
#include <vector>

#include "engine/Prefab.h"

namespace kivalor {

class FieldTemplates {
public:
    static engine::Prefab MeatPlant();
    static engine::Prefab StoneEgg();
    static engine::Prefab MeatDrop();
    // A marker of one square or of a large dragon's two; red ones take the pointer and the square.
    static engine::Prefab SquareMarker(bool large, bool red);
    static engine::Prefab LaneMarker();
    static engine::Prefab AreaMarker();
    // Registers these and the dragons' and eggs' recipes.
    static void RegisterAll();
    // Reads the defenders' numbers (keeping the defaults when the file has a problem) and registers
    // every recipe; returns the problems as "file:line: message".
    static std::vector<std::string> Load(const std::string& path);
};

}  // namespace kivalor
