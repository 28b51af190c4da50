#pragma once

#include "platform/audio/AudioClip.h"
#include "weapons/UpgradeBase.h"

/// A speedloader: the whole clip goes in at once, with its own sound.
class SpeedloaderUpgrade : public UpgradeBase
{
public:
    engine::AudioClipPtr speedloaderSound;

    std::string_view UpgradeName() const override { return "Speedloader"; }
    void OnUpgradeEnabled() override;
    void OnUpgradeDisabled() override;
    void Tune(const UpgradeTuning& tuning) override;
};
