/*
 * Shows the carrier model while the upgrade is on, hides it when off, and accepts one tuning key,
 * the reload bonus.
 */
#include "weapons/ShellCarrierUpgrade.h"

void ShellCarrierUpgrade::OnUpgradeEnabled()
{
    SetShown(shellCarrier, true);
}

void ShellCarrierUpgrade::OnUpgradeDisabled()
{
    SetShown(shellCarrier, false);
}

void ShellCarrierUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalReloadSpeed", additionalReloadSpeed);
    tuning.CheckOnly({"additionalReloadSpeed"});
}
