#pragma once

#include "weapons/WeaponBase.h"

/// The AKS-74U short assault rifle: a plain magazine-fed gun.
class AKS74U : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "AKS74U"; }
};
