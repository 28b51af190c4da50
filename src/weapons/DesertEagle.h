#pragma once

#include "weapons/SlideStopWeapon.h"

/// The Desert Eagle pistol, whose slide locks back on the last round.
class DesertEagle : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "DesertEagle"; }
};
