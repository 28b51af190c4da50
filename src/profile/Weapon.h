#pragma once

#include "profile/WeaponUpgrade.h"

#include <string>
#include <string_view>
#include <vector>

/// The profile's record of one weapon.
class Weapon
{
public:
    std::string WeaponName; ///< unique within the profile's weapons
    bool Owned = false;
    std::vector<WeaponUpgrade> Upgrades; ///< the upgrade slots in display order

    /// The slot of that name; none raises engine::Exception "Invalid Upgrade: " + WeaponName +
    /// " " + name. The reference lives until the slot list changes.
    WeaponUpgrade& GetUpgrade(std::string_view name);
    const WeaponUpgrade& GetUpgrade(std::string_view name) const;
    /// Marks the slot bought and fitted.
    void SetUpgradeHasAndAttach(std::string_view name);

    template <class M>
    void Map(M& m)
    {
        m.Field("WeaponName", WeaponName);
        m.Field("Owned", Owned);
        m.Field("Upgrades", Upgrades);
    }
};
