#pragma once

#include "weapons/AmmoInsertionWeapon.h"

/// The SG500 pump shotgun, loaded shell by shell.
class SG500 : public AmmoInsertionWeapon
{
public:
    std::string_view WeaponName() const override { return "SG500"; }
};
