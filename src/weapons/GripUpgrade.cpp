/*
 * Shows the grip while enabled and hides it otherwise; the recoil and animation settings are plain
 * values that Tune can replace, and enabling applies neither.
 */
#include "weapons/GripUpgrade.h"

void GripUpgrade::OnUpgradeEnabled()
{
    SetShown(grip, true);
}

void GripUpgrade::OnUpgradeDisabled()
{
    SetShown(grip, false);
}

void GripUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("reducingRecoil", reducingRecoil);
    tuning.Take("overrideAnimations", overrideAnimations);
    tuning.Take("overrideAnimationSuffix", overrideAnimationSuffix);
    tuning.CheckOnly({"reducingRecoil", "overrideAnimations", "overrideAnimationSuffix"});
}
