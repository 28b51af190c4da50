#pragma once

#include "weapons/WeaponBase.h"

#include <array>

/// The medikit in the hands: a short injection. The weapon manager shows it and calls
/// `PlayAnimation`; its clip fires "OnDraw" (shows the equipped kind's model), "OnCapRemoved",
/// "OnInjected" (heals by the medikit manager's amount and starts the cooldown) and "OnThrow"
/// (the manager hides it and brings the held weapon back). The model carries one child object
/// per kind, named as the kind.
class Medikit : public WeaponBase
{
public:
    static constexpr std::array<const char*, 4> m_AvailableMedikits = {
        "SurvivalMedikit", "AdrenalineInjector", "AdvancedMedikit", "MilitaryMedikit"};
    engine::AudioClipPtr capRemovalSound;
    engine::AudioClipPtr injectedSound;

    Medikit();
    std::string_view WeaponName() const override { return "Medikit"; }

    void PlayAnimation();
    void OnDraw() override;
    void OnCapRemoved();
    void OnInjected();
    void OnThrow();

protected:
    void AddEvents(engine::Animator& animator) override;
};
