#pragma once

#include "weapons/UpgradeBase.h"

namespace engine
{
class ParticleSystem;
}

/// A compensator on the muzzle: steadier aim and a flash of its own.
class CompensatorUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    engine::Ref<engine::GameObject> compensator;
    engine::Ref<engine::ParticleSystem> muzzleFlash;

    std::string_view UpgradeName() const override { return "Compensator"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
