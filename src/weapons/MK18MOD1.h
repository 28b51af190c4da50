#pragma once

#include "weapons/WeaponBase.h"

/// The MK18 Mod 1 carbine: a plain magazine-fed gun.
class MK18MOD1 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "MK18MOD1"; }
};
