#pragma once

#include "weapons/MeleeWeapon.h"

/// The fire axe, a heavy slashing melee weapon.
class FireAxe : public MeleeWeapon
{
public:
    std::string_view WeaponName() const override { return "FireAxe"; }
};
