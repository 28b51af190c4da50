/*
 * Declares an upgrade that holds a damage figure and no model of its own, which is why its on and
 * off handlers have nothing to show.
 */
#pragma once

#include "weapons/UpgradeBase.h"

/// Hotter rounds: more damage per hit.
class DamageUpgrade : public UpgradeBase
{
public:
    float additionalDamage = 5;

    std::string_view UpgradeName() const override { return "Damage"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
