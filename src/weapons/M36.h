#pragma once

#include "weapons/WeaponBase.h"

/// The M36 revolver: one reload clip whatever the cylinder holds, with the sound of the spent
/// rounds falling out and of the hammer.
class M36 : public WeaponBase
{
public:
    engine::AudioClipPtr bulletsOutSound;
    engine::AudioClipPtr pullingHammerSound;

    std::string_view WeaponName() const override { return "M36"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }

    // Animation events.
    void OnPulledHammer() { PlaySound(pullingHammerSound); }
    void OnBulletsOut() { PlaySound(bulletsOutSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
