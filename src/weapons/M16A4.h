#pragma once

#include "weapons/WeaponBase.h"

/// The M16A4 rifle: a plain magazine-fed gun that fires in bursts.
class M16A4 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "M16A4"; }
};
