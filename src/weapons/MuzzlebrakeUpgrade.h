#pragma once

#include "weapons/UpgradeBase.h"

namespace engine
{
class ParticleSystem;
}

/// A muzzle brake: more damage.
class MuzzlebrakeUpgrade : public UpgradeBase
{
public:
    float additionalDamage = 5;
    engine::Ref<engine::GameObject> originalMuzzlebrake;
    engine::Ref<engine::GameObject> newMuzzlebrake;
    /// Carried; the muzzle-flash choice passes over the muzzle brake.
    engine::Ref<engine::ParticleSystem> muzzleFlash;

    std::string_view UpgradeName() const override { return "Muzzlebrake"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
