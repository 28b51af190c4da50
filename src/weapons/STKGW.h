#pragma once

#include "weapons/GrenadeLauncherWeapon.h"

/// The STK grenade rifle, loaded round by round through its top: the magazine event only
/// sounds, each round goes in at its own insertion event, and the bolt closes at the end.
class STKGW : public GrenadeLauncherWeapon
{
public:
    engine::AudioClipPtr m_BulletInsertedSound;
    engine::AudioClipPtr m_BoltForwardedSound;

    std::string_view WeaponName() const override { return "STKGW"; }
    void OnMagIn() override { PlaySound(maginSound); }

    // Animation events.
    void OnBulletInserted();
    void OnBoltForwarded() { PlaySound(m_BoltForwardedSound); }

protected:
    void AddEvents(engine::Animator& animator) override;
};
