/*
 * Holds two numbers that tuning may replace and two model parts that the hooks swap; either part
 * may be left unset.
 */
#pragma once

#include "weapons/UpgradeBase.h"

/// A short stock: a faster reload for more recoil.
class ShortStockUpgrade : public UpgradeBase
{
public:
    float additionalReloadSpeed = 0.3f;
    float additionalRecoil = 0.1f;
    engine::Ref<engine::GameObject> originalStock;
    engine::Ref<engine::GameObject> newStock;

    std::string_view UpgradeName() const override { return "ShortStock"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
