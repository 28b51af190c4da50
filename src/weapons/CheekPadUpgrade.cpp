/*
 * Shows the pad's model while the upgrade is on and reads its recoil figure, which is not applied
 * here.
 */
#include "weapons/CheekPadUpgrade.h"

void CheekPadUpgrade::OnUpgradeEnabled()
{
    SetShown(cheekPad, true);
}

void CheekPadUpgrade::OnUpgradeDisabled()
{
    SetShown(cheekPad, false);
}

void CheekPadUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("reducingRecoil", reducingRecoil);
    tuning.CheckOnly({"reducingRecoil"});
}
