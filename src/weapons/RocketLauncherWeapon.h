#pragma once

#include "weapons/ProjectileWeapon.h"
#include "weapons/RocketType.h"

/// A launcher of pooled rockets: each rocket shows the model of `m_RocketType` and unfolds its
/// fins as it leaves. Reloads with its one "Reload" clip.
class RocketLauncherWeapon : public ProjectileWeapon
{
public:
    RocketType m_RocketType = RocketType::M72;

    std::string GetReloadAnimationName() const override { return "Reload"; }
    void OnProjectileCreated(Explosive& projectile) override;
};
