#pragma once

#include "weapons/MeleeWeapon.h"

/// The M9 knife, the melee weapon every loadout starts with.
class M9Knife : public MeleeWeapon
{
public:
    std::string_view WeaponName() const override { return "M9Knife"; }
};
