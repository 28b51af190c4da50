/*
 * Has nothing to swap or tune, so both hooks are empty and every tuning key is refused.
 */
#include "weapons/SpeedloaderUpgrade.h"

void SpeedloaderUpgrade::OnUpgradeEnabled() {}

void SpeedloaderUpgrade::OnUpgradeDisabled() {}

void SpeedloaderUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.CheckOnly({});
}
