#pragma once

#include "weapons/CompensatorUpgrade.h"

/// A compensator that also turns the gun fully automatic: everything a compensator does, and its own delay
/// between shots. Keeps the name "Compensator".
class FullAutoCompensatorUpgrade : public CompensatorUpgrade
{
public:
    /// Seconds between shots while enabled; wins over a fast-fire upgrade.
    float fireRate = 0.5f;

    void Tune(const UpgradeTuning& tuning) override;
};
