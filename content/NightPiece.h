#pragma once
// The battle scene's night controller: it drives the backdrop's night look (its animator's "night"
// switch) and holds the cricket loop.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

class NightTransition;

class NightPiece {
public:
    // nightLook: the object with the night look's animator (rig "night_look"), or null for a scene
    // without one. A scene made to be night starts at night without a transition.
    static NightTransition& Build(engine::Scene& scene, engine::GameObject* nightLook, bool startsAtNight = false);
};

}  // namespace kivalor
