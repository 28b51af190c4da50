#pragma once

#include "weapons/WeaponBase.h"

/// The SVD marksman rifle: a plain magazine-fed gun.
class SVD : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "SVD"; }
};
