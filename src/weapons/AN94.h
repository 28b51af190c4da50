#pragma once

#include "weapons/WeaponBase.h"

/// The AN-94 assault rifle: a plain magazine-fed gun that fires in bursts.
class AN94 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "AN94"; }
};
