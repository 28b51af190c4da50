/*
 * Shows the added sight while enabled; no original part is hidden in exchange.
 */
#include "weapons/IronSightUpgrade.h"

void IronSightUpgrade::OnUpgradeEnabled()
{
    SetShown(ironSight, true);
}

void IronSightUpgrade::OnUpgradeDisabled()
{
    SetShown(ironSight, false);
}

void IronSightUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    tuning.Take("additionalProjectileSpeed", additionalProjectileSpeed);
    tuning.Take("overrideIronSightOffset", overrideIronSightOffset);
    // Both offsets are taken even when overrideIronSightOffset is false, so the flag doesn't
    // change which keys are accepted.
    tuning.Take("newIronSightOffset", newIronSightOffset);
    tuning.Take("newIronSightAngleOffset", newIronSightAngleOffset);
    tuning.CheckOnly({"additionalAccuracy", "additionalProjectileSpeed", "overrideIronSightOffset",
                      "newIronSightOffset", "newIronSightAngleOffset"});
}
