#pragma once

#include "weapons/RocketLauncherWeapon.h"

/// The M72, a light rocket tube whose end caps come off before the shot.
class M72 : public RocketLauncherWeapon
{
public:
    engine::AudioClipPtr capOpenSound;

    std::string_view WeaponName() const override { return "M72"; }

    /// Animation event.
    void OnCapOpen() { PlaySound(capOpenSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
