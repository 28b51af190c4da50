/*
 * Shows or hides the sight and its laser object together.
 */
#include "weapons/LaserSightUpgrade.h"

void LaserSightUpgrade::OnUpgradeEnabled()
{
    SetShown(laserSight, true);
    SetShown(laserObject, true);
}

void LaserSightUpgrade::OnUpgradeDisabled()
{
    SetShown(laserSight, false);
    SetShown(laserObject, false);
}

void LaserSightUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    // Only the accuracy can be tuned; the two parts cannot.
    tuning.CheckOnly({"additionalAccuracy"});
}
