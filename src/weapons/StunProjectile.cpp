/*
 * Turns a burst into stuns. Explosion claims the burst through the base class, then HitTargets
 * gathers the bodies in range, tests the line of sight to each and passes the visible ones to
 * Stun. Stun scales the time by distance and marks the hit on the crosshair. The flash effect,
 * sound and return to the pool follow once the targets are done.
 */
#include "weapons/StunProjectile.h"

#include "combatants/Health.h"
#include "combatants/IStunnable.h"
#include "foundation/VFXGenerator.h"
#include "match/CrosshairController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <algorithm>

float StunProjectile::Strength(float distance) const
{
    // The added 0.5 moves the falloff outward. With radius 10, distance 5 gives 1, 7.5 gives 0.75
    // (4.5 s of a 6 s stun) and 15 gives 0. Distances beyond the radius do occur, since a collider
    // can overlap the sphere while its object's origin lies outside.
    return std::clamp(1 - distance / m_StunRadius + 0.5f, 0.0f, 1.0f);
}

void StunProjectile::Explosion()
{
    // A second trigger, such as the fuse after an impact, ends here, so nobody is stunned twice by
    // one projectile.
    if (!BeginExplosion())
        return;
    HitTargets();
    TessarokGame::VFX::VFXGenerator::CreateFlashbangExplosion(GetTransform().Position(),
                                                              GetTransform().Rotation());
    EndExplosion();
    OnExplode();
    ReturnAfterClip();
}

void StunProjectile::HitTargets()
{
    const glm::vec3 from = GetTransform().Position();
    std::vector<Health*> stunned;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(from, m_StunRadius))
    {
        Health* health = collider->Owner().GetComponent<Health>();
        // Parts that defer to a parent Health are skipped, so a body counts through its main
        // Health only; the list stops an object with several colliders from being stunned once for
        // each.
        if (!health || health->parentHealth ||
            std::find(stunned.begin(), stunned.end(), health) != stunned.end())
            continue;
        const glm::vec3 toward = collider->Owner().GetTransform().Position() - from;
        // A body standing on the flash itself has nothing between it and the flash.
        if (glm::dot(toward, toward) < 1e-12f)
        {
            stunned.push_back(health);
            Stun(*health);
            continue;
        }
        // The hits must come sorted, because the loop below decides on the nearest one that
        // counts.
        const auto hits =
            engine::Physics::RaycastAll(from, glm::normalize(toward), m_StunRadius, WeaponMask(),
                                        engine::QueryTriggerInteraction::UseGlobal, /*sortByDistance=*/true);
        for (const engine::RaycastHit& hit : hits)
        {
            engine::GameObject& object = hit.gameObject();
            if (&object == &Owner())
                continue;
            const Health* seen = object.GetComponent<Health>();
            // An object without Health is cover: it blocks the flash, and the target stays
            // unstunned.
            if (!seen)
                break;
            // A body part neither blocks nor confirms the view, so the search goes on to what lies
            // behind it.
            if (seen->parentHealth)
                continue;
            // The first body met clears the line to the one looked at.
            stunned.push_back(health);
            Stun(*health);
            break;
        }
    }
}

void StunProjectile::Stun(Health& target)
{
    const float d = glm::distance(GetTransform().Position(), target.Owner().GetTransform().Position());
    IStunnable* stunnable = target.Owner().GetComponentInParent<IStunnable>();
    if (!stunnable)
        return;
    stunnable->Stun(m_StunTime * Strength(d));
    CrosshairController* crosshair = CrosshairController::Instance();
    // The stun is already applied by now; without a crosshair only the hit marks are lost.
    if (!crosshair)
        return;
    crosshair->MarkHit();
    const WeaponManager* weapons = WeaponManager::Instance();
    const WeaponBase* inHand = weapons ? weapons->CurrentWeaponBase() : nullptr;
    if (inHand && inHand->IsAimed())
        crosshair->MarkScopeHit();
}
