#pragma once

#include "weapons/WeaponBase.h"

/// The Evo submachine gun: a plain magazine-fed gun.
class Evo : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Evo"; }
};
