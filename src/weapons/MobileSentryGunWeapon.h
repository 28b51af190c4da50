#pragma once

#include "weapons/WeaponBase.h"

/// The carried turret in the hands. The weapon manager shows it and calls `PlayAnimation`; its
/// clip fires "OnButtonPressed" and "OnBoot" (their sounds) and "OnDeployed", which sets a
/// turret from the "MobileSentryGun" pool down at `spawnPoint` with the Technician skills
/// applied and hands the held weapon back.
class MobileSentryGunWeapon : public WeaponBase
{
public:
    /// Where the turret is set down; a part of this model.
    engine::Transform* spawnPoint = nullptr;
    engine::AudioClipPtr buttonSound;
    engine::AudioClipPtr bootSound;

    MobileSentryGunWeapon();
    std::string_view WeaponName() const override { return "MobileSentryGun"; }

    void PlayAnimation();
    void OnButtonPressed();
    void OnBoot();
    void OnDeployed();

protected:
    void AddEvents(engine::Animator& animator) override;
};
