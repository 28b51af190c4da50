/*
 * Swaps the body models as the upgrade goes on and off, and reads its tuning values. Enabling and
 * disabling mirror each other through removeOriginalBody, so that flag must keep its value while
 * the upgrade is on: cleared in between, it would leave the original body hidden.
 */
#include "weapons/BodyUpgrade.h"

void BodyUpgrade::OnUpgradeEnabled()
{
    if (removeOriginalBody)
        SetShown(originalBody, false);
    SetShown(newBody, true);
}

void BodyUpgrade::OnUpgradeDisabled()
{
    if (removeOriginalBody)
        SetShown(originalBody, true);
    SetShown(newBody, false);
}

void BodyUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    tuning.Take("removeOriginalBody", removeOriginalBody);
    tuning.Take("overrideIronSightOffset", overrideIronSightOffset);
    tuning.Take("newIronSightOffset", newIronSightOffset);
    tuning.Take("newIronSightAngleOffset", newIronSightAngleOffset);
    // A new tuning value needs its key in this list as well as a Take above.
    tuning.CheckOnly({"additionalAccuracy", "removeOriginalBody", "overrideIronSightOffset",
                      "newIronSightOffset", "newIronSightAngleOffset"});
}
