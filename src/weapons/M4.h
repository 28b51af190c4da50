#pragma once

#include "weapons/AmmoInsertionWeapon.h"

/// The M4 semi-automatic shotgun, loaded shell by shell.
class M4 : public AmmoInsertionWeapon
{
public:
    std::string_view WeaponName() const override { return "M4"; }
};
