/*
 * Fires by taking a copy from the named pool, loading it with damage and radius, and then giving
 * it a velocity. The subclass hook runs last, when the projectile is fully set up.
 */
#include "weapons/ProjectileWeapon.h"

#include "platform/core/Errors.h"

#include "combatants/Player.h"
#include "foundation/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Explosive.h"

#include <glm/glm.hpp>

void ProjectileWeapon::HandleFire()
{
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !shootPoint)
        return;
    const float d = GetDamage();
    engine::GameObject& copy = pools->Get(projectileName, shootPoint->Position(), shootPoint->Rotation());
    Explosive* projectile = copy.GetComponent<Explosive>();
    if (!projectile)
    {
        // The copy goes back before the throw, so a wrongly built pool does not lose an object
        // with each shot.
        pools->Return(copy);
        throw engine::MissingReference("The pool '" + projectileName + "' of " + std::string(WeaponName()) +
                                       " gives no explosive");
    }
    projectile->SetDirectHitDamage(d);
    projectile->SetExplosionDamage(m_ProjectileExplosionDamage);
    projectile->SetExplosiveRadius(m_ExplosiveRadius);
    engine::Collider* collider = copy.GetComponent<engine::Collider>();
    // Keeps the projectile from colliding with the player who launches it.
    if (engine::CharacterController* controller = Player::characterController(); controller && collider)
        engine::Physics::IgnoreCollision(*collider, *controller);
    // Normalised so that the speed equals the launch power whatever length the spread vector has.
    const glm::vec3 direction = glm::normalize(CalculateSpread(*shootPoint));
    if (auto* body = copy.GetComponent<engine::Rigidbody>())
        body->SetVelocity(direction * m_ProjectilePower);
    OnProjectileCreated(*projectile);
}
