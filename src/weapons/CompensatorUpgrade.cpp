/*
 * Shows the compensator's model while the upgrade is on and reads its accuracy figure, which is
 * not applied here.
 */
#include "weapons/CompensatorUpgrade.h"

void CompensatorUpgrade::OnUpgradeEnabled()
{
    SetShown(compensator, true);
}

void CompensatorUpgrade::OnUpgradeDisabled()
{
    SetShown(compensator, false);
}

void CompensatorUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    tuning.CheckOnly({"additionalAccuracy"});
}
