#include "combatants/HitDetector.h"

#include "combatants/Health.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

#include <algorithm>

namespace TessarokGame
{
namespace
{
bool Holds(const std::vector<Health*>& list, const Health* health)
{
    return std::find(list.begin(), list.end(), health) != list.end();
}

/// Whether the first `Health` root met along the ray comes before anything that has no
/// `Health`. Hits on `self` and on body parts are passed over.
bool LineClears(const glm::vec3& from, const glm::vec3& to, float length, int mask,
                const engine::Transform* self)
{
    const glm::vec3 toward = to - from;
    // A body standing on the blast centre has nothing between it and the blast.
    if (glm::dot(toward, toward) < 1e-12f)
        return true;
    const auto hits =
        engine::Physics::RaycastAll(from, glm::normalize(toward), length, mask,
                                    engine::QueryTriggerInteraction::UseGlobal, /*sortByDistance=*/true);
    for (const engine::RaycastHit& hit : hits)
    {
        engine::GameObject& object = hit.gameObject();
        if (self && &object.GetTransform() == self)
            continue;
        const Health* health = object.GetComponent<Health>();
        if (!health)
            return false;
        if (health->parentHealth)
            continue;
        return true;
    }
    return false;
}
} // namespace

std::vector<Health*> HitDetector::GetExplosionTargets(const ExplosionParams& params)
{
    std::vector<Health*> result;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(params.Position, params.Radius))
    {
        Health* health = collider->Owner().GetComponent<Health>();
        if (!health || health->parentHealth || Holds(params.Excludes, health) || Holds(result, health))
            continue;
        if (LineClears(params.Position, collider->Owner().GetTransform().Position(), params.Radius,
                       params.Mask, params.Self))
            result.push_back(health);
    }
    return result;
}

int HitDetector::ExplosionMask()
{
    return engine::LayerMask::AllExcept(
        {"Shop", "Ignore Raycast", "TransparentFX", "UI", "Items", "ForceField"});
}
} // namespace TessarokGame
