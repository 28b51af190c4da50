/*
 * Takes fireRate itself and hands the base the remaining keys.
 */
#include "weapons/FullAutoCompensatorUpgrade.h"

void FullAutoCompensatorUpgrade::Tune(const UpgradeTuning& tuning)
{
    tuning.Take("fireRate", fireRate);
    CompensatorUpgrade::Tune(tuning.Without("fireRate"));
}
