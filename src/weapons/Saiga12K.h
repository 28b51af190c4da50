#pragma once

#include "weapons/WeaponBase.h"

/// The Saiga-12K shotgun: a magazine-fed semi-automatic shotgun.
class Saiga12K : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Saiga12K"; }
};
