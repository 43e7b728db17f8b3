#include "combat/Enemy_Empty.h"

namespace kivalor {

void Enemy_Empty::OnDestroy() {
    // Leaves as a kill even after a death has already removed it: the registry counts it once.
    LeaveRegistry();
    Enemy::OnDestroy();
}

}  // namespace kivalor
