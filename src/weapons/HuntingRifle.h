#pragma once

#include "weapons/WeaponBase.h"

/// The bolt-action hunting rifle, with the sound of the bolt going home.
class HuntingRifle : public WeaponBase
{
public:
    engine::AudioClipPtr m_BoltForwardedSound;

    std::string_view WeaponName() const override { return "HuntingRifle"; }

    /// Animation event.
    void OnBoltForwarded() { PlaySound(m_BoltForwardedSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
