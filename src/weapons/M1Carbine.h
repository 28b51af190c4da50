#pragma once

#include "weapons/WeaponBase.h"

/// The M1 carbine: a plain magazine-fed gun.
class M1Carbine : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "M1Carbine"; }
};
