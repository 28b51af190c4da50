#pragma once

#include "weapons/GrenadeLauncherWeapon.h"

/// The M79, the classic break-open 40 mm launcher.
class M79 : public GrenadeLauncherWeapon
{
public:
    std::string_view WeaponName() const override { return "M79"; }
};
