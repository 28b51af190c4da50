/*
 * Declares an upgrade whose two parts appear and vanish together, while its accuracy figure is
 * plain data that Tune may replace.
 */
#pragma once

#include "weapons/UpgradeBase.h"

/// A laser sight: steadier aim.
class LaserSightUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    engine::Ref<engine::GameObject> laserSight;
    engine::Ref<engine::GameObject> laserObject;

    std::string_view UpgradeName() const override { return "LaserSight"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
