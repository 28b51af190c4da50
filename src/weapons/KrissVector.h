#pragma once

#include "weapons/WeaponBase.h"

/// The Kriss Vector submachine gun: a plain magazine-fed gun.
class KrissVector : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "KrissVector"; }
};
