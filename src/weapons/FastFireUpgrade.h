#pragma once

#include "weapons/UpgradeBase.h"
#include <vector>

/// A lighter action: its own delay between shots, and less damage when `damageReduction` says so.
class FastFireUpgrade : public UpgradeBase
{
public:
    /// Seconds between shots while enabled.
    float fireRate = 0.5f;
    float damageReduction = 0;
    bool overrideFireAnimation = true;
    std::vector<engine::Ref<engine::GameObject>> originalMeshes;
    std::vector<engine::Ref<engine::GameObject>> newMeshes;

    std::string_view UpgradeName() const override { return "FastFire"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
