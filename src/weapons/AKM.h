#pragma once

#include "weapons/WeaponBase.h"

/// The AKM assault rifle: a plain magazine-fed gun.
class AKM : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "AKM"; }
};
