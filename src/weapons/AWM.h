#pragma once

#include "weapons/WeaponBase.h"

/// The AWM bolt-action sniper rifle, with the sound of the bolt going home.
class AWM : public WeaponBase
{
public:
    engine::AudioClipPtr m_BoltForwardedSound;

    std::string_view WeaponName() const override { return "AWM"; }

    /// Animation event.
    void OnBoltForwarded() { PlaySound(m_BoltForwardedSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
