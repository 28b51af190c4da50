#pragma once

#include "weapons/WeaponBase.h"

/// The P90 personal defence weapon: a plain magazine-fed gun.
class P90 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "P90"; }
};
