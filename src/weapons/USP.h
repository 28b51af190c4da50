#pragma once

#include "weapons/SlideStopWeapon.h"

/// The USP pistol, whose slide locks back on the last round.
class USP : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "USP"; }
};
