#pragma once

#include "weapons/WeaponBase.h"

/// The MK18 carbine: a plain magazine-fed gun.
class MK18 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "MK18"; }
};
