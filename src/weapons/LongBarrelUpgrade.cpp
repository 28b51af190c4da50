/*
 * Swaps the original barrel for the long one while enabled; the muzzleFlash reference isn't
 * switched here.
 */
#include "weapons/LongBarrelUpgrade.h"

void LongBarrelUpgrade::OnUpgradeEnabled()
{
    SetShown(originalBarrel, false);
    SetShown(longBarrel, true);
}

void LongBarrelUpgrade::OnUpgradeDisabled()
{
    SetShown(originalBarrel, true);
    SetShown(longBarrel, false);
}

void LongBarrelUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalDamage", additionalDamage);
    // The flag and both offsets are taken independently, so offsets may be given while the flag
    // stays false.
    tuning.Take("overrideIronSightOffset", overrideIronSightOffset);
    tuning.Take("newIronSightOffset", newIronSightOffset);
    tuning.Take("newIronSightAngleOffset", newIronSightAngleOffset);
    tuning.CheckOnly(
        {"additionalDamage", "overrideIronSightOffset", "newIronSightOffset", "newIronSightAngleOffset"});
}
