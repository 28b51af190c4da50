/*
 * Shows one of two stock models according to the enabled state, and takes the reload and recoil
 * numbers from the tuning.
 */
#include "weapons/ShortStockUpgrade.h"

void ShortStockUpgrade::OnUpgradeEnabled()
{
    SetShown(originalStock, false);
    SetShown(newStock, true);
}

void ShortStockUpgrade::OnUpgradeDisabled()
{
    SetShown(originalStock, true);
    SetShown(newStock, false);
}

void ShortStockUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalReloadSpeed", additionalReloadSpeed);
    tuning.Take("additionalRecoil", additionalRecoil);
    tuning.CheckOnly({"additionalReloadSpeed", "additionalRecoil"});
}
