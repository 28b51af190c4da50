/*
 * Swaps the stock model with the upgrade's state and takes a single tuning number, the accuracy
 * bonus.
 */
#include "weapons/StockUpgrade.h"

void StockUpgrade::OnUpgradeEnabled()
{
    SetShown(originalStock, false);
    SetShown(newStock, true);
}

void StockUpgrade::OnUpgradeDisabled()
{
    SetShown(originalStock, true);
    SetShown(newStock, false);
}

void StockUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalAccuracy", additionalAccuracy);
    tuning.CheckOnly({"additionalAccuracy"});
}
