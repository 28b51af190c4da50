#pragma once

#include "weapons/MeleeWeapon.h"

/// The sledgehammer, a slow blunt melee weapon.
class Sledgehammer : public MeleeWeapon
{
public:
    std::string_view WeaponName() const override { return "Sledgehammer"; }
};
