#pragma once

#include "weapons/UpgradeBase.h"
#include <string>

/// A fore grip: less recoil and, when it overrides animations, state names with its suffix.
class GripUpgrade : public UpgradeBase
{
public:
    float reducingRecoil = 0.1f;
    engine::Ref<engine::GameObject> grip;
    bool overrideAnimations = true;
    std::string overrideAnimationSuffix = "Grip";

    std::string_view UpgradeName() const override { return "Grip"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
