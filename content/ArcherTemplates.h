#pragma once
// The recipes of the archer and her arrows: her cut-out figure with its bow, fire point, life bar and
// the bard's glow; the target mark and the aim line she shows while aiming (drawn with the field,
// not with her); the arrow with its trail, its sounds and its stuck look; and the invisible arrow
// that flies ahead of a shot to trace its path.
#include <string>

#include "engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

// Her numbers, from data/enemies/archer.toml.
struct ArcherNumbers {
    float health = 80;
    float speed = 0.3f;
    float attackInterval = 1.5f;
    float attackDamage = 15;
    float arrowDamage = 40;
};

class ArcherTemplates {
public:
    static constexpr const char* kId = "archer";
    static constexpr const char* kArrowId = "arrow";
    static constexpr const char* kPreviewId = "arrow_preview";
    // Her sounds: arrival shouts, aiming calls, death cries; the arrow's loosing and its hit.
    static constexpr const char* kShouts[] = {"archerShout1", "archerShout2", "archerShout3"};
    static constexpr const char* kAims[] = {"archerAim1", "archerAim2"};
    static constexpr const char* kDeaths[] = {"archerDie1", "archerDie2", "archerDie3"};
    static constexpr const char* kLooseSound = "arrowLoose";
    static constexpr const char* kHitSound = "arrowHit";

    static engine::Prefab Archer(const ArcherNumbers& numbers);
    static engine::Prefab Arrow(float damage);
    static engine::Prefab ArrowPreview();
    // Her figure under root (which plays her rig): the body with its parts named as the rig's
    // curves name them, and the contact shadow.
    static void BuildFigure(engine::GameObject& root);
    static void Register(const ArcherNumbers& numbers);
};

}  // namespace kivalor
