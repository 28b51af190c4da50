/*
 * Shows one brake model and hides the other as the upgrade goes on or off, and takes its damage
 * bonus from the tuning.
 */
#include "weapons/MuzzlebrakeUpgrade.h"

void MuzzlebrakeUpgrade::OnUpgradeEnabled()
{
    SetShown(originalMuzzlebrake, false);
    SetShown(newMuzzlebrake, true);
}

void MuzzlebrakeUpgrade::OnUpgradeDisabled()
{
    SetShown(originalMuzzlebrake, true);
    SetShown(newMuzzlebrake, false);
}

void MuzzlebrakeUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalDamage", additionalDamage);
    tuning.CheckOnly({"additionalDamage"});
}
