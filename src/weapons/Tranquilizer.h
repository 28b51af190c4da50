#pragma once

#include "weapons/WeaponBase.h"

/// The tranquilizer pistol: a dart that slows a living zombie down for
/// `GameSettings::TranquilizerDuration` seconds besides its damage.
class Tranquilizer : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Tranquilizer"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }
    void OnEnemyHit(Enemy& enemy) override;

    /// Tranquilizes `enemy` for `seconds` unless the shot's damage already killed it.
    static void TranquilizeIfAlive(Enemy& enemy, float seconds);
};
