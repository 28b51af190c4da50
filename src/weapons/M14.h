#pragma once

#include "weapons/WeaponBase.h"

/// The M14 marksman rifle: a plain magazine-fed gun.
class M14 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "M14"; }
};
