#include "field/FieldCensus.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/EggBehavior.h"

namespace kivalor {

FieldCensus::Lanes FieldCensus::LanesWithKind(int kind) {
    Lanes has{};
    engine::Scene* scene = engine::Scene::Current();
    for (Defender* d : scene->FindObjectsOfType<Defender>()) {
        const int lane = FieldGeometry::Lane(d->transform().Position().y);
        if (!d->gameObject().IsDestroyed() && d->myDefenderType == kind && FieldGeometry::IsLane(lane))
            has[lane] = true;
    }
    for (EggBehavior* e : scene->FindObjectsOfType<EggBehavior>()) {
        const int lane = FieldGeometry::Lane(e->transform().Position().y);
        if (e->templateKind == kind && FieldGeometry::IsLane(lane)) has[lane] = true;
    }
    return has;
}

float FieldCensus::FrontDefender(int lane) {
    float front = 0;
    for (Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        if (!d->gameObject().IsDestroyed() && FieldGeometry::Lane(d->transform().Position().y) == lane)
            front = std::max(front, d->transform().Position().x);
    }
    return front;
}

}  // namespace kivalor
