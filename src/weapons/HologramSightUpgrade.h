#pragma once

#include "weapons/UpgradeBase.h"
#include <glm/glm.hpp>

/// A holographic sight: steadier aim and its own sight line (the first choice when aiming).
class HologramSightUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    engine::Ref<engine::GameObject> hologramSight;
    engine::Ref<engine::GameObject> originalSight;
    /// Local position offset of the held weapon when aimed with it.
    glm::vec3 newIronSightOffset{0};
    /// Euler angles added to the rest rotation when aimed with it.
    glm::vec3 newIronSightAngleOffset{0};

    std::string_view UpgradeName() const override { return "HologramSight"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
