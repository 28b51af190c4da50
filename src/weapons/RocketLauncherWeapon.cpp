/*
 * Completes each launch by casting the projectile to a rocket, then setting its model before
 * starting that model's wing animation, which needs it active.
 */
#include "weapons/RocketLauncherWeapon.h"

#include "platform/core/Errors.h"
#include "weapons/PooledRocket.h"

void RocketLauncherWeapon::OnProjectileCreated(Explosive& projectile)
{
    ProjectileWeapon::OnProjectileCreated(projectile);
    auto* rocket = dynamic_cast<PooledRocket*>(&projectile);
    if (!rocket)
        throw engine::Exception("The projectile of pool " + projectileName + " is no PooledRocket");
    rocket->SetRocketType(m_RocketType);
    rocket->PlayOpenWingAnimation(m_RocketType);
}
