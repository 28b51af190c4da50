#pragma once

#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

/// The crossbow: one bolt at a time, drawn and carried without a bolt when empty; its clips
/// show and hide the bolt on the string.
class Crossbow : public WeaponBase
{
public:
    /// The bolt on the string.
    engine::Ref<engine::GameObject> m_Bolt;

    std::string_view WeaponName() const override { return "Crossbow"; }
    std::string GetDrawAnimationName() const override;
    std::string GetSprintAnimationName() const override;
    std::string GetReloadAnimationName() const override { return "Reload"; }
    void OnDraw() override;

    // Animation events.
    void OnShowBolt() { ShowBolt(true); }
    void OnHideBolt() { ShowBolt(false); }

protected:
    void AddEvents(engine::Animator& animator) override;

private:
    void ShowBolt(bool shown) const;
};
