#pragma once

#include "weapons/WeaponBase.h"

/// The AK-12 assault rifle: a plain magazine-fed gun.
class AK12 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "AK12"; }
};
