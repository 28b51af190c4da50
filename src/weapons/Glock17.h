#pragma once

#include "weapons/SlideStopWeapon.h"

/// The Glock 17 pistol, whose slide locks back on the last round.
class Glock17 : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "Glock17"; }
};
