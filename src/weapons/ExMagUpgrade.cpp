/*
 * Swaps the magazine parts and enlarges the owner's clip when enabled; disabling swaps only the
 * parts back. Tune replaces the defaults, so a new additionalBullets counts only if it is set
 * before enabling.
 */
#include "weapons/ExMagUpgrade.h"

#include "weapons/WeaponBase.h"

void ExMagUpgrade::OnUpgradeEnabled()
{
    // The second part is switched only together with the first, so a weapon with a secondaryMag
    // needs an originalMag too.
    if (originalMag)
    {
        SetShown(originalMag, false);
        SetShown(secondaryMag, false);
    }
    if (exMag)
    {
        SetShown(exMag, true);
        SetShown(secondaryExMag, true);
    }
    if (WeaponBase* weapon = Owner().GetComponent<WeaponBase>())
    {
        // The loaded rounds grow with the capacity: with the default 5, 12 of 30 becomes 17 of 35.
        // A second call would add them again.
        weapon->bulletsInClip += additionalBullets;
        weapon->ammoPerClip += additionalBullets;
    }
}

/// Restores the magazine parts only: the clip keeps its added size.
void ExMagUpgrade::OnUpgradeDisabled()
{
    if (originalMag)
    {
        SetShown(originalMag, true);
        SetShown(secondaryMag, true);
    }
    if (exMag)
    {
        SetShown(exMag, false);
        SetShown(secondaryExMag, false);
    }
}

void ExMagUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalBullets", additionalBullets);
    tuning.Take("overrideDrawAnimation", overrideDrawAnimation);
    tuning.Take("overrideFireAnimation", overrideFireAnimation);
    tuning.Take("overrideReloadAnimation", overrideReloadAnimation);
    tuning.Take("overrideSprintAnimation", overrideSprintAnimation);
    tuning.Take("overrideAnimationSuffix", overrideAnimationSuffix);
    tuning.CheckOnly({"additionalBullets", "overrideDrawAnimation", "overrideFireAnimation",
                      "overrideReloadAnimation", "overrideSprintAnimation", "overrideAnimationSuffix"});
}
