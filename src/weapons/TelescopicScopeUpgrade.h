#pragma once

#include "weapons/UpgradeBase.h"
#include <glm/glm.hpp>

/// A telescopic scope: steadier aim, the scope overlay and its zoom at full aim.
class TelescopicScopeUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    engine::Ref<engine::GameObject> scope;
    engine::Ref<engine::GameObject> originalSight;
    /// Local position offset of the held weapon when aimed with it.
    glm::vec3 newIronSightOffset{0};
    /// Euler angles added to the rest rotation when aimed with it.
    glm::vec3 newIronSightAngleOffset{0};
    /// Zoom at full aim.
    float zoomAmount = 1;

    std::string_view UpgradeName() const override { return "TelescopicScope"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
