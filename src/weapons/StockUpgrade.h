/*
 * Keeps one tunable number and two stock parts: enabling shows newStock, disabling shows
 * originalStock.
 */
#pragma once

#include "weapons/UpgradeBase.h"

/// A stock: steadier aim.
class StockUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    engine::Ref<engine::GameObject> originalStock;
    engine::Ref<engine::GameObject> newStock;

    std::string_view UpgradeName() const override { return "Stock"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
