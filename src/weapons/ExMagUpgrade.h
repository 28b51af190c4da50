#pragma once

#include "weapons/UpgradeBase.h"
#include <string>

/// An extended magazine: more rounds per clip, added once when it is enabled, and optional state names of its
/// own.
class ExMagUpgrade : public UpgradeBase
{
public:
    int additionalBullets = 5;
    engine::Ref<engine::GameObject> originalMag;
    engine::Ref<engine::GameObject> secondaryMag;
    engine::Ref<engine::GameObject> exMag;
    engine::Ref<engine::GameObject> secondaryExMag;
    bool overrideDrawAnimation = false;
    bool overrideFireAnimation = false;
    bool overrideReloadAnimation = false;
    bool overrideSprintAnimation = false;
    std::string overrideAnimationSuffix = "ExMag";

    std::string_view UpgradeName() const override { return "ExMag"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
