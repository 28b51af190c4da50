#pragma once

#include "weapons/SlideStopWeapon.h"

/// The Bug Killer Mk1, a limited pistol whose slide locks back on the last round.
class BugKillerMK1 : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "BugKillerMK1"; }
};
