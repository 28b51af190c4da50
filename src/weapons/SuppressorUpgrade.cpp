/*
 * Swaps originalBody for the suppressor while enabled and tunes only the accuracy; a key for the
 * sound would be refused.
 */
#include "weapons/SuppressorUpgrade.h"

void SuppressorUpgrade::OnUpgradeEnabled()
{
    SetShown(originalBody, false);
    SetShown(suppressor, true);
}

void SuppressorUpgrade::OnUpgradeDisabled()
{
    SetShown(originalBody, true);
    SetShown(suppressor, false);
}

void SuppressorUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    tuning.CheckOnly({"additionalAccuracy"});
}
