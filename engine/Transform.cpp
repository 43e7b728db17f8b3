/*
 * Keeps transforms in a parent and child tree and works out world placement on demand by walking
 * the parent pointers. No world value is cached, so a changed local value needs no invalidation,
 * but each world query costs as many steps as there are ancestors. The world setters convert back
 * to local values through the parent, and SetParent relinks both sides of the tree.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"

namespace engine {

// The result applies l first and this second. With this scaling by 2 and moving x by 10, and l
// moving x by 3, tx becomes 2 * 3 + 10 = 16.
Affine2D Affine2D::Then(const Affine2D& l) const {
    Affine2D r;
    r.a = a * l.a + c * l.b;
    r.b = b * l.a + d * l.b;
    r.c = a * l.c + c * l.d;
    r.d = b * l.c + d * l.d;
    r.tx = a * l.tx + c * l.ty + tx;
    r.ty = b * l.tx + d * l.ty + ty;
    r.zOffset = zOffset + zScale * l.zOffset;
    r.zScale = zScale * l.zScale;
    return r;
}

Affine2D Affine2D::Inverse() const {
    Affine2D r;
    float det = Determinant();
    // A zero scale on x or y makes the determinant zero. The clamp avoids dividing by it and keeps
    // its sign, though the result is then no true inverse.
    if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Undoing the map means subtracting the translation and then applying the inverse linear part,
    // so r.a to r.d must already be set here.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    float zs = std::fabs(zScale) < 1e-12f ? 1e-12f : zScale;
    r.zScale = 1 / zs;
    r.zOffset = -zOffset / zs;
    return r;
}

Affine2D Transform::LocalMatrix() const {
    float rad = localRotationZ * Mathf::kDeg2Rad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Affine2D m;
    m.a = cs * localScale.x;
    m.b = sn * localScale.x;
    m.c = -sn * localScale.y;
    m.d = cs * localScale.y;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    m.zOffset = localPosition.z;
    m.zScale = localScale.z;
    return m;
}

Affine2D Transform::WorldMatrix() const {
    Affine2D m = LocalMatrix();
    // Each ancestor goes on the left, so the nearest parent acts first and the root last.
    for (const Transform* p = parent; p != nullptr; p = p->parent) m = p->LocalMatrix().Then(m);
    return m;
}

Vec3 Transform::Position() const {
    if (parent == nullptr) return localPosition;
    // The local position is measured in the parent's space, so this object's own rotation and
    // scale play no part.
    return parent->WorldMatrix().Apply(localPosition);
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent == nullptr ? world : parent->WorldMatrix().Inverse().Apply(world);
}

// Rotation is left out: a child turned 90 degrees under a parent scaled (2, 1, 1) still reads (2,
// 1, 1), although the stretch runs along the child's own y.
Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (const Transform* p = parent; p != nullptr; p = p->parent) s = Vec3::Scale(s, p->localScale);
    return s;
}

float Transform::RotationZ() const {
    float r = localRotationZ;
    for (const Transform* p = parent; p != nullptr; p = p->parent) r += p->localRotationZ;
    return r;
}

void Transform::SetRotationZ(float worldDegrees) {
    // Angles are not wrapped: asking for 30 under a parent at 90 stores -60.
    localRotationZ = worldDegrees - (parent != nullptr ? parent->RotationZ() : 0.0f);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    for (Transform* p = newParent; p != nullptr; p = p->parent) {
        if (p == this) return;  // would make a loop
    }
    // The world values depend on the old chain of parents, so they are read before the detach.
    Vec3 worldPos = Position();
    float worldRot = RotationZ();
    Vec3 worldScale = LossyScale();
    GameObject::HierarchyChanged();
    DetachFromParent();
    parent = newParent;
    if (parent != nullptr) parent->children.push_back(this);
    owner->RefreshActiveInHierarchy();  // no hooks: a move under an inactive parent only reads as inactive
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vec3 ps = parent != nullptr ? parent->LossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scaled 2 stores 3. Under a zero parent scale no local value
        // could restore the old one, so the world value is stored undivided.
        auto div = [](float v, float by) { return std::fabs(by) < 1e-12f ? v : v / by; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
}

void Transform::DetachFromParent() {
    if (parent == nullptr) return;
    auto& siblings = parent->children;
    // Erasing this way keeps the remaining siblings in order, which GetChild and SiblingIndex rely
    // on.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent != nullptr) t = t->parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)];
}

// Each round takes the name before the next slash and steps into the first child so named, without
// going back to try a later namesake. An empty path gives null, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children) {
            if (c->owner->Name() == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// The walk starts at this object, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent) {
        if (t == &other) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    if (parent == nullptr) return 0;
    auto& s = parent->children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace engine
