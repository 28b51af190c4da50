#pragma once

#include "weapons/GrenadeType.h"
#include "weapons/ProjectileWeapon.h"

/// A launcher of pooled grenades: each grenade shows the model of `m_GrenadeType`. Reloads
/// with its one "Reload" clip; its clips may sound the barrel breaking open and closing.
class GrenadeLauncherWeapon : public ProjectileWeapon
{
public:
    GrenadeType m_GrenadeType = GrenadeType::Grenade40mm;
    engine::AudioClipPtr m_BarrelOpenSound;
    engine::AudioClipPtr m_BarrelCloseSound;

    std::string GetReloadAnimationName() const override { return "Reload"; }
    void OnProjectileCreated(Explosive& projectile) override;

    // Animation events.
    void OnBarrelOpen() { PlaySound(m_BarrelOpenSound); }
    void OnBarrelClose() { PlaySound(m_BarrelCloseSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
