#pragma once

#include "weapons/WeaponBase.h"

/// The MP5K submachine gun: a plain magazine-fed gun.
class MP5K : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "MP5K"; }
};
