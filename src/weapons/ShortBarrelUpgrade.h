#pragma once

#include "weapons/UpgradeBase.h"
#include <glm/glm.hpp>

namespace engine
{
class ParticleSystem;
}

/// A short barrel: a faster reload for a wider spread.
class ShortBarrelUpgrade : public UpgradeBase
{
public:
    float additionalReloadSpeed = 0.3f;
    float lossAccuracy = 0.1f;
    engine::Ref<engine::GameObject> originalBarrel;
    engine::Ref<engine::GameObject> shortBarrel;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    bool overrideIronSightOffset = false;
    /// Local position offset of the held weapon when aimed with it.
    glm::vec3 newIronSightOffset{0};
    /// Euler angles added to the rest rotation when aimed with it.
    glm::vec3 newIronSightAngleOffset{0};

    std::string_view UpgradeName() const override { return "ShortBarrel"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
