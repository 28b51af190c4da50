#pragma once

#include "weapons/GrenadeLauncherWeapon.h"

/// The XM25, a magazine-fed 25 mm airburst launcher: from an empty magazine it reloads with
/// the clip that also works the bolt.
class XM25 : public GrenadeLauncherWeapon
{
public:
    std::string_view WeaponName() const override { return "XM25"; }
    std::string GetReloadAnimationName() const override
    {
        return bulletsInClip > 0 ? "Reload" : "ReloadEmpty";
    }
};
