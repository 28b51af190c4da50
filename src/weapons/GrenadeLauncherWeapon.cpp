/*
 * Gives each created projectile the launcher's grenade model and adds the two barrel sounds to the
 * animation events of the base launcher.
 */
#include "weapons/GrenadeLauncherWeapon.h"

#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "weapons/PooledGrenade.h"

void GrenadeLauncherWeapon::OnProjectileCreated(Explosive& projectile)
{
    ProjectileWeapon::OnProjectileCreated(projectile);
    // The projectile arrives as a plain Explosive, so its real type is checked at run time; any
    // other kind raises.
    auto* grenade = dynamic_cast<PooledGrenade*>(&projectile);
    if (!grenade)
        throw engine::Exception("The projectile of pool " + projectileName + " is no PooledGrenade");
    grenade->SetGrenadeType(m_GrenadeType);
}

void GrenadeLauncherWeapon::AddEvents(engine::Animator& animator)
{
    ProjectileWeapon::AddEvents(animator);
    animator.AddEventHandler(
        "OnBarrelOpen", [this] { OnBarrelOpen(); }, this);
    animator.AddEventHandler(
        "OnBarrelClose", [this] { OnBarrelClose(); }, this);
}
