/*
 * Pairs a reload bonus with the model that makes the upgrade visible.
 */
#pragma once

#include "weapons/UpgradeBase.h"

/// A shell carrier: a faster reload.
class ShellCarrierUpgrade : public UpgradeBase
{
public:
    // Default value; Tune passes it to be overridden by the key of the same name.
    float additionalReloadSpeed = 0.2f;
    engine::Ref<engine::GameObject> shellCarrier;

    std::string_view UpgradeName() const override { return "ShellCarrier"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
