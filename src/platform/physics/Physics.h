#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <limits>
#include <vector>

namespace engine
{

class Collider;

enum class QueryTriggerInteraction
{
    /// As `Physics::queriesHitTriggers` says (true unless changed).
    UseGlobal,
    Ignore,
    Collide
};

/// Queries and settings of the physics world of the running engine. Every query sees both the
/// simulated colliders and the query-only ones, as the last physics step (or controller move)
/// placed them. A ray or sweep never hits a collider whose volume contains its start point.
class Physics
{
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The closest hit along the ray, or false.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::kEverything,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kEverything,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray once, at its nearest hit. Nearest first with `sortByDistance`,
    /// otherwise in the order the colliders were first switched on.
    static std::vector<RaycastHit>
    RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
               int layerMask = LayerMask::kEverything,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
               bool sortByDistance = false);
    /// The closest hit between two points.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                         int layerMask = LayerMask::kEverything,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The closest hit of a sphere swept along the direction.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = LayerMask::kEverything,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider touching or inside the sphere, in the order they were first switched on.
    static std::vector<Collider*>
    OverlapSphere(const glm::vec3& center, float radius, int layerMask = LayerMask::kEverything,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Two colliders that never touch, trigger or block each other (a thrown grenade and its
    /// thrower). Lasts until undone, also across pooled lives of the two.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    /// The layer collision matrix: objects of layers that ignore each other never touch, trigger
    /// or block each other. Rays and overlaps use masks instead.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

} // namespace engine
