#pragma once

#include "weapons/SlideStopWeapon.h"

/// The MP40 submachine gun, whose bolt stays back on the last round.
class MP40 : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "MP40"; }
};
