#pragma once

#include "weapons/WeaponBase.h"

/// The M500 magnum revolver: one reload clip whatever the cylinder holds, with the sound of
/// the spent rounds falling out.
class M500 : public WeaponBase
{
public:
    engine::AudioClipPtr bulletsOutSound;

    std::string_view WeaponName() const override { return "M500"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }

    /// Animation event.
    void OnBulletsOut() { PlaySound(bulletsOutSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
