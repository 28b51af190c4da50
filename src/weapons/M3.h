#pragma once

#include "weapons/AmmoInsertionWeapon.h"

/// The M3 pump shotgun, loaded shell by shell.
class M3 : public AmmoInsertionWeapon
{
public:
    std::string_view WeaponName() const override { return "M3"; }
};
