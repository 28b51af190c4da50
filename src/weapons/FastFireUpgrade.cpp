/*
 * Shows the new meshes and hides the original ones, or the reverse. Either list may be empty and
 * their lengths may differ, since each is walked on its own.
 */
#include "weapons/FastFireUpgrade.h"

void FastFireUpgrade::OnUpgradeEnabled()
{
    for (const auto& part : newMeshes)
        SetShown(part, true);
    for (const auto& part : originalMeshes)
        SetShown(part, false);
}

void FastFireUpgrade::OnUpgradeDisabled()
{
    for (const auto& part : newMeshes)
        SetShown(part, false);
    for (const auto& part : originalMeshes)
        SetShown(part, true);
}

void FastFireUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("fireRate", fireRate);
    tuning.Take("damageReduction", damageReduction);
    tuning.Take("overrideFireAnimation", overrideFireAnimation);
    tuning.CheckOnly({"fireRate", "damageReduction", "overrideFireAnimation"});
}
