#pragma once
// The battlefield's physics settings and questions: gravity, the 32 named layers and which of them
// meet, and overlap queries ("what is on this square?") against the colliders as they stand now.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Collider.h"
#include "engine/Vec2.h"

namespace engine {

class Body2D;

class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    static Vec2 Gravity();
    static void SetGravity(Vec2 value);  // non-finite values are refused (logged)

    // ---- layers ----
    // The index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" (unnamed or outside 0..31).
    static const std::string& LayerToName(int layer);
    static bool SetLayerName(int layer, std::string_view name);
    // The mask of the named layers; unknown names add nothing (logged once each).
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Whether colliders on the two layers meet (symmetric; every pair meets by default).
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);
    // The layers meeting a layer, as a mask (0 outside 0..31).
    static std::uint32_t LayerCollisionMask(int layer);
    // Every layer but those named "Ignore Raycast": what queries and the pointer look at by default.
    static std::uint32_t DefaultQueryMask();

    // ---- queries: enabled colliders of active objects on the mask's layers, in creation order ----
    static Collider* OverlapPoint(Vec2 point, std::uint32_t mask = DefaultQueryMask(), bool includeTriggers = true);
    static std::vector<Collider*> OverlapPointAll(Vec2 point, std::uint32_t mask = DefaultQueryMask(),
                                                  bool includeTriggers = true);
    static Collider* OverlapBox(Vec2 center, Vec2 size, std::uint32_t mask = DefaultQueryMask(),
                                bool includeTriggers = true);
    static std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, std::uint32_t mask = DefaultQueryMask(),
                                                bool includeTriggers = true);
    static Collider* OverlapCircle(Vec2 center, float radius, std::uint32_t mask = DefaultQueryMask(),
                                   bool includeTriggers = true);
    static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask = DefaultQueryMask(),
                                                   bool includeTriggers = true);
    // What a collider overlaps where it stands now (itself excluded; it need not be enabled).
    static std::vector<Collider*> OverlapCollider(const Collider& collider, std::uint32_t mask = DefaultQueryMask(),
                                                  bool includeTriggers = true);

    // Gravity, layer names and the collision matrix back to their defaults (tests, tools).
    static void ResetSettings();

    // ---- engine use: the colliders and bodies alive, in creation order ----
    static const std::vector<Collider*>& Colliders();
    static const std::vector<Body2D*>& Bodies();
    // The first body on the object itself (destroyed ones left out), or null; quick for objects without.
    static Body2D* BodyOn(const GameObject& object);
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void Register(Body2D& body);
    static void Unregister(Body2D& body);

private:
    // The first hit (when all is null) or every hit appended to all.
    static Collider* Query(const Collider::Shape& area, bool pointQuery, std::uint32_t mask, bool includeTriggers,
                           const Collider* exclude, std::vector<Collider*>* all);
};

}  // namespace engine
