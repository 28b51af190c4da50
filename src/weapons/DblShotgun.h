#pragma once

#include "weapons/WeaponBase.h"

/// The double-barrelled shotgun: both barrels are broken open and loaded in one reload clip.
class DblShotgun : public WeaponBase
{
public:
    engine::AudioClipPtr barrelsOpenSound;

    std::string_view WeaponName() const override { return "DblShotgun"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }

    /// Animation event.
    void OnBarrelsOpen() { PlaySound(barrelsOpenSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
