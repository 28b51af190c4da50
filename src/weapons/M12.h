#pragma once

#include "weapons/WeaponBase.h"

/// The M12 submachine gun: a plain magazine-fed gun.
class M12 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "M12"; }
};
