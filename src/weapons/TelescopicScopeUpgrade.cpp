/*
 * Swaps the weapon's own sight for the scope and loads the accuracy, aiming offsets and zoom.
 */
#include "weapons/TelescopicScopeUpgrade.h"

void TelescopicScopeUpgrade::OnUpgradeEnabled()
{
    SetShown(originalSight, false);
    SetShown(scope, true);
}

void TelescopicScopeUpgrade::OnUpgradeDisabled()
{
    SetShown(originalSight, true);
    SetShown(scope, false);
}

void TelescopicScopeUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    tuning.Take("newIronSightOffset", newIronSightOffset);
    tuning.Take("newIronSightAngleOffset", newIronSightAngleOffset);
    tuning.Take("zoomAmount", zoomAmount);
    // Lists each key taken above; a new Take call needs its key here too, or content that uses it
    // is refused.
    tuning.CheckOnly({"additionalAccuracy", "newIronSightOffset", "newIronSightAngleOffset", "zoomAmount"});
}
