#pragma once

#include "weapons/WeaponBase.h"

/// The Colt 9 mm submachine gun: a plain magazine-fed gun.
class Colt9mmSMG : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Colt9mmSMG"; }
};
