#pragma once

#include "weapons/WeaponBase.h"

/// The recon AR-15, a limited rifle: a plain magazine-fed gun.
class RecAR15 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "RecAR15"; }
};
