#pragma once

#include "weapons/WeaponBase.h"

/// The Judge revolver, which fires shotgun shells: one reload clip whatever the cylinder
/// holds, with the sound of the spent shells falling out.
class Judge : public WeaponBase
{
public:
    engine::AudioClipPtr bulletsOutSound;

    std::string_view WeaponName() const override { return "Judge"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }

    /// Animation event.
    void OnBulletsOut() { PlaySound(bulletsOutSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
