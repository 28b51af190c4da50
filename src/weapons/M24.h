#pragma once

#include "weapons/WeaponBase.h"

/// The M24 bolt-action sniper rifle, with the sound of the bolt going home.
class M24 : public WeaponBase
{
public:
    engine::AudioClipPtr m_BoltForwardedSound;

    std::string_view WeaponName() const override { return "M24"; }

    /// Animation event.
    void OnBoltForwarded() { PlaySound(m_BoltForwardedSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
