/*
 * Swaps the weapon's barrel models as the upgrade goes on or off, and loads its tuning numbers.
 */
#include "weapons/ShortBarrelUpgrade.h"

void ShortBarrelUpgrade::OnUpgradeEnabled()
{
    SetShown(originalBarrel, false);
    SetShown(shortBarrel, true);
}

void ShortBarrelUpgrade::OnUpgradeDisabled()
{
    SetShown(originalBarrel, true);
    SetShown(shortBarrel, false);
}

void ShortBarrelUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalReloadSpeed", additionalReloadSpeed);
    tuning.Take("lossAccuracy", lossAccuracy);
    tuning.Take("overrideIronSightOffset", overrideIronSightOffset);
    tuning.Take("newIronSightOffset", newIronSightOffset);
    tuning.Take("newIronSightAngleOffset", newIronSightAngleOffset);
    // Must name the same keys as the calls above: a key taken there but left out here would be
    // refused as unknown.
    tuning.CheckOnly({"additionalReloadSpeed", "lossAccuracy", "overrideIronSightOffset",
                      "newIronSightOffset", "newIronSightAngleOffset"});
}
