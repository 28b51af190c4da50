#pragma once

#include "weapons/AmmoInsertionWeapon.h"

/// The KSG pump shotgun, loaded shell by shell.
class KSG : public AmmoInsertionWeapon
{
public:
    std::string_view WeaponName() const override { return "KSG"; }
};
