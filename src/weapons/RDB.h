#pragma once

#include "weapons/WeaponBase.h"

/// The RDB bullpup rifle: a plain magazine-fed gun.
class RDB : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "RDB"; }
};
