#pragma once

#include "weapons/UpgradeBase.h"
#include <glm/glm.hpp>

namespace engine
{
class ParticleSystem;
}

/// A long barrel: more damage and a flash of its own.
class LongBarrelUpgrade : public UpgradeBase
{
public:
    float additionalDamage = 5;
    engine::Ref<engine::GameObject> originalBarrel;
    engine::Ref<engine::GameObject> longBarrel;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    bool overrideIronSightOffset = false;
    /// Local position offset of the held weapon when aimed with it.
    glm::vec3 newIronSightOffset{0};
    /// Euler angles added to the rest rotation when aimed with it.
    glm::vec3 newIronSightAngleOffset{0};

    std::string_view UpgradeName() const override { return "LongBarrel"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
