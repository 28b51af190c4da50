#pragma once

#include "weapons/WeaponBase.h"

/// The Six12 revolving shotgun: its cylinder is swapped whole, so a reload is one clip whether
/// or not the cylinder is empty; an overriding grip has its own reload clip.
class Six12 : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Six12"; }
    std::string GetReloadAnimationName() const override;
};
