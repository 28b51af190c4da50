/*
 * Exchanges the original sight for the holographic one while enabled, and back when disabled.
 */
#include "weapons/HologramSightUpgrade.h"

void HologramSightUpgrade::OnUpgradeEnabled()
{
    SetShown(hologramSight, true);
    SetShown(originalSight, false);
}

void HologramSightUpgrade::OnUpgradeDisabled()
{
    SetShown(hologramSight, false);
    SetShown(originalSight, true);
}

// Takes only the numbers; the sight offsets are stored here and not applied to the weapon.
void HologramSightUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    tuning.Take("newIronSightOffset", newIronSightOffset);
    tuning.Take("newIronSightAngleOffset", newIronSightAngleOffset);
    tuning.CheckOnly({"additionalAccuracy", "newIronSightOffset", "newIronSightAngleOffset"});
}
