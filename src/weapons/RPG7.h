#pragma once

#include "platform/core/Ref.h"
#include "weapons/RocketLauncherWeapon.h"

/// The RPG-7. Its warhead sits visibly in the muzzle: the PG-7 or, with the explosive-damage
/// upgrade, the PG-7VR tandem, chosen once at initialisation; the rocket that leaves matches
/// it. The warhead shows while a round is loaded and the clips hide and show it.
class RPG7 : public RocketLauncherWeapon
{
public:
    engine::AudioClipPtr warheadSpinSound;
    engine::Ref<engine::GameObject> m_WarheadPG7;
    engine::Ref<engine::GameObject> m_WarheadPG7VR;
    /// The warhead of this match: one of the two above.
    engine::Ref<engine::GameObject> m_Warhead;

    RPG7();

    std::string_view WeaponName() const override { return "RPG7"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }
    void OnWeaponInit() override;
    void OnSelected() override;

    // Animation events, also callable.
    void OnWarheadSpin() { PlaySound(warheadSpinSound); }
    void OnShowWarhead() { ShowWarhead(); }
    void OnHideWarhead() { HideWarhead(); }
    void ShowWarhead() const;
    void HideWarhead() const;

protected:
    void AddEvents(engine::Animator& animator) override;
};
