#pragma once
// A walker of the demo scene: crosses its lane from right to left and starts again.
#include "engine/Component.h"

namespace kivalor {

class DemoWalker : public engine::Copyable<DemoWalker> {
public:
    float speed = 0.3f;
    void OnUpdate() override;
};

}  // namespace kivalor
