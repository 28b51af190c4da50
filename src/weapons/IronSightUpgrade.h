#pragma once

#include "weapons/UpgradeBase.h"
#include <glm/glm.hpp>

/// Better iron sights: steadier aim, and their own sight line when they override it.
class IronSightUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    /// Carried for the launchers; no weapon rule applies it.
    float additionalProjectileSpeed = 50;
    engine::Ref<engine::GameObject> ironSight;
    bool overrideIronSightOffset = false;
    /// Local position offset of the held weapon when aimed with it.
    glm::vec3 newIronSightOffset{0};
    /// Euler angles added to the rest rotation when aimed with it.
    glm::vec3 newIronSightAngleOffset{0};

    std::string_view UpgradeName() const override { return "IronSight"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
