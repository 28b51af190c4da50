#pragma once

#include "weapons/WeaponBase.h"

/// The tranquilizer rifle: its dart slows a living zombie down for
/// `GameSettings::TranqulizerRifleDuration` seconds, twice the pistol's.
class TranquilizerRifle : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "TranquilizerRifle"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }
    void OnEnemyHit(Enemy& enemy) override;
};
