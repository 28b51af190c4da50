/*
 * Finds a weapon's upgrade slots by exact name and marks them as bought and fitted.
 */
#include "profile/Weapon.h"

#include "platform/core/Errors.h"

WeaponUpgrade& Weapon::GetUpgrade(std::string_view name)
{
    // Shares the const search; casting const away is valid because this object is not const.
    return const_cast<WeaponUpgrade&>(static_cast<const Weapon&>(*this).GetUpgrade(name));
}

const WeaponUpgrade& Weapon::GetUpgrade(std::string_view name) const
{
    for (const WeaponUpgrade& upgrade : Upgrades)
        if (upgrade.Name == name)
            return upgrade;
    throw engine::Exception("Invalid Upgrade: " + WeaponName + " " + std::string(name));
}

void Weapon::SetUpgradeHasAndAttach(std::string_view name)
{
    // An unknown name throws here, before either flag changes.
    WeaponUpgrade& upgrade = GetUpgrade(name);
    upgrade.Has = true;
    upgrade.Attached = true;
}
