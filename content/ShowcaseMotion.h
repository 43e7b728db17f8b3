#pragma once
// What moves in the showcase scene: the little dragon rig flaps and bobs, and the lightning bolt
// jumps to a new jagged path a dozen times a second.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace kivalor {

class ShowcaseMotion : public engine::Copyable<ShowcaseMotion> {
public:
    engine::Handle<engine::GameObject> body;
    engine::Handle<engine::GameObject> leftWing;
    engine::Handle<engine::GameObject> rightWing;
    engine::Handle<engine::LineRenderer> bolt;
    engine::Vec2 boltFrom{-1.4f, 0.0f};
    engine::Vec2 boltTo{2.6f, -0.7f};

    void OnUpdate() override;

private:
    void Rebolt();
    float sinceBolt = 1;
};

}  // namespace kivalor
