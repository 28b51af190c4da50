#pragma once

#include "weapons/ProjectileWeapon.h"

/// The claymore: places mines that arm and then go off by themselves when a zombie comes near.
class Claymore : public ProjectileWeapon
{
public:
    std::string_view WeaponName() const override { return "Claymore"; }
    /// True when neither the hand nor the reserve holds a mine.
    bool HasNoMoreExplosive() const { return bulletsInClip <= 0 && bulletsLeft <= 0; }

    std::string GetDrawAnimationName() const override { return HasNoMoreExplosive() ? "DrawEmpty" : "Draw"; }
    std::string GetFireAnimationName() const override { return "Fire"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }
    std::string GetSprintAnimationName() const override
    {
        return HasNoMoreExplosive() ? "RunIdleEmpty" : "RunIdle";
    }
    void OnFire() override;
    void OnAmmoPickedup() override { Reload(); }
    void OnAmmoRefill() override { Reload(); }
};
