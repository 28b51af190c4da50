#pragma once

#include "weapons/WeaponBase.h"

/// The G3 battle rifle: a plain magazine-fed gun.
class G3 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "G3"; }
};
