#pragma once

#include "weapons/WeaponBase.h"

/// The MPX submachine gun: a plain magazine-fed gun.
class MPX : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "MPX"; }
};
