#pragma once

#include "platform/audio/AudioClip.h"
#include "weapons/UpgradeBase.h"

/// A suppressor: steadier aim, its own shot sound and no muzzle flash.
class SuppressorUpgrade : public UpgradeBase
{
public:
    float additionalAccuracy = 0.1f;
    engine::Ref<engine::GameObject> originalBody;
    engine::Ref<engine::GameObject> suppressor;
    engine::AudioClipPtr fireSound;

    std::string_view UpgradeName() const override { return "Suppressor"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
