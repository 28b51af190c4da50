#pragma once

#include "weapons/WeaponBase.h"

/// The Vityaz submachine gun: a plain magazine-fed gun.
class Vityaz : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Vityaz"; }
};
