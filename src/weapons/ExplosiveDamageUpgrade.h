#pragma once

#include "weapons/UpgradeBase.h"

/// A heavier warhead or round: more damage per hit.
class ExplosiveDamageUpgrade : public UpgradeBase
{
public:
    float additionalDamage = 20;
    /// Carried for the launchers; no weapon rule applies it.
    float additionalExplosionDamage = 10;
    engine::Ref<engine::GameObject> originalRef;
    engine::Ref<engine::GameObject> newRef;

    std::string_view UpgradeName() const override { return "ExplosiveDamage"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
