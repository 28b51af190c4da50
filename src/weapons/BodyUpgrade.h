#pragma once

#include "weapons/UpgradeBase.h"
#include <glm/glm.hpp>

/// A reshaped body: steadier aim, and its own sight line when it overrides the iron sight.
class BodyUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    bool removeOriginalBody = true;
    engine::Ref<engine::GameObject> originalBody;
    engine::Ref<engine::GameObject> newBody;
    bool overrideIronSightOffset = false;
    /// Local position offset of the held weapon when aimed with it.
    glm::vec3 newIronSightOffset{0};
    /// Euler angles added to the rest rotation when aimed with it.
    glm::vec3 newIronSightAngleOffset{0};

    std::string_view UpgradeName() const override { return "Body"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
