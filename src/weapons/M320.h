#pragma once

#include "weapons/GrenadeLauncherWeapon.h"

/// The M320, a break-open 40 mm launcher.
class M320 : public GrenadeLauncherWeapon
{
public:
    std::string_view WeaponName() const override { return "M320"; }
};
