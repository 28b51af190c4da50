#pragma once

#include "weapons/SlideStopWeapon.h"

/// The M1911 pistol, whose slide locks back on the last round.
class M1911 : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "M1911"; }
};
