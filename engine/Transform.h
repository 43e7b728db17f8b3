#pragma once
// Where an object stands: its position, rotation about z and scale, relative to its parent.
#include <string_view>
#include <vector>

#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class GameObject;

// A 2D affine map plus a depth: world = linear * local.xy + translation, z = zOffset + zScale * local.z.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0;
    float zOffset = 0, zScale = 1;

    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zOffset + zScale * p.z}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Then(const Affine2D& local) const;  // this * local
    Affine2D Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }
    // The product of the scales up the hierarchy (signs included).
    Vec3 LossyScale() const;
    // Degrees about z, counter-clockwise.
    float RotationZ() const;
    void SetRotationZ(float worldDegrees);
    float LocalRotationZ() const { return localRotationZ; }
    void SetLocalRotationZ(float degrees) { localRotationZ = degrees; }
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

    Transform* Parent() const { return parent; }
    // Moves this object under newParent (or to the top when null). With keepWorld the object stays
    // where it is on screen; without, its local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int SiblingIndex() const;

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;
};

}  // namespace engine
