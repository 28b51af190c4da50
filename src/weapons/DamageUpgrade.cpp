/*
 * Reads the damage figure from the tuning; switching the upgrade on or off changes nothing here.
 */
#include "weapons/DamageUpgrade.h"

void DamageUpgrade::OnUpgradeEnabled() {}

void DamageUpgrade::OnUpgradeDisabled() {}

void DamageUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("additionalDamage", additionalDamage);
    tuning.CheckOnly({"additionalDamage"});
}
