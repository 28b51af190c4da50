#pragma once

#include "weapons/MeleeWeapon.h"

/// The Cold Steel bat, a blunt melee weapon.
class ColdSteelBat : public MeleeWeapon
{
public:
    std::string_view WeaponName() const override { return "ColdSteelBat"; }
};
