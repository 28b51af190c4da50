/*
 * Swaps the original part for the new one while enabled; the damage figures are only stored and
 * tuned here.
 */
#include "weapons/ExplosiveDamageUpgrade.h"

void ExplosiveDamageUpgrade::OnUpgradeEnabled()
{
    SetShown(originalRef, false);
    SetShown(newRef, true);
}

void ExplosiveDamageUpgrade::OnUpgradeDisabled()
{
    SetShown(originalRef, true);
    SetShown(newRef, false);
}

void ExplosiveDamageUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalDamage", additionalDamage);
    tuning.Take("additionalExplosionDamage", additionalExplosionDamage);
    // Repeats the keys taken above, so a new tunable has to be added in both places.
    tuning.CheckOnly({"additionalDamage", "additionalExplosionDamage"});
}
