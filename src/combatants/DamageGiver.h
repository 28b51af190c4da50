#pragma once

#include <glm/glm.hpp>

class Health;

namespace TessarokGame
{
/// Deals explosion damage: a linear falloff, the player's blast protection, the Demolition
/// skills, the damage boost, and the kill accounting that every explosion shares. Neither call
/// pays kill rewards; a caller that does applies the same kill test (the root went from alive
/// to dead in the call).
class DamageGiver
{
public:
    /// Share of the damage at distance `distance` from a blast of `radius`: whole out to a
    /// fifth of the radius, a fifth at the radius, nothing from 1.2 times the radius on.
    static float Falloff(float distance, float radius);

    /// Area damage to one target, by the distance from `position` to the target's object.
    static void GiveExplosionDamage(const glm::vec3& position, Health& targetHealth, float damage,
                                    float radius);
    /// A projectile's direct hit on what it struck (which may be a body part): no falloff and
    /// no blast protection.
    static void GiveExplosionDirectHitDamage(Health& targetHealth, float damage);
};
} // namespace TessarokGame
