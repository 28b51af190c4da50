#pragma once

#include "weapons/SlideStopWeapon.h"

/// The PPK pistol, whose slide locks back on the last round.
class PPK : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "PPK"; }
};
