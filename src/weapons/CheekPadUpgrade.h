#pragma once

#include "weapons/UpgradeBase.h"

/// A cheek pad on the stock: less recoil.
class CheekPadUpgrade : public UpgradeBase
{
public:
    float reducingRecoil = 0.1f;
    engine::Ref<engine::GameObject> cheekPad;

    std::string_view UpgradeName() const override { return "CheekPad"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
