#pragma once

#include "weapons/WeaponBase.h"

/// The AA-12 automatic shotgun: a drum-fed gun that fires shells as fast as a rifle.
class AA12 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "AA12"; }
};
