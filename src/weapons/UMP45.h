#pragma once

#include "weapons/WeaponBase.h"

/// The UMP45 submachine gun: a plain magazine-fed gun.
class UMP45 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "UMP45"; }
};
