#pragma once

#include "weapons/WeaponBase.h"

/// The Thompson submachine gun: a plain magazine-fed gun.
class Thompson : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Thompson"; }
};
