#pragma once

#include "weapons/GrenadeLauncherWeapon.h"

/// The single-shot grenade pistol: a short break-open launcher of 40 mm rounds.
class GrenadePistol : public GrenadeLauncherWeapon
{
public:
    std::string_view WeaponName() const override { return "GrenadePistol"; }
};
