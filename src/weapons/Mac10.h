#pragma once

#include "weapons/WeaponBase.h"

/// The Mac-10 machine pistol: a plain magazine-fed gun.
class Mac10 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Mac10"; }
};
