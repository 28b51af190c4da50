#pragma once

#include "weapons/MeleeWeapon.h"

/// A knife whose blade can be shot as a hit-scan projectile on the alternate fire; its blades
/// are a small magazine that reloads like a gun's. The last loaded blade stays on the handle
/// while the reserve is empty.
class BallisticKnife : public MeleeWeapon
{
public:
    engine::AudioClipPtr m_AltFireSound;
    float m_ProjectileDamage = 200;
    float m_ProjectileRange = 50;

    float ProjectileDamage() const { return m_ProjectileDamage; }
    float ProjectileRange() const { return m_ProjectileRange; }

    std::string_view WeaponName() const override { return "BallisticKnife"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }
    void OnSelected() override;
    void OnDeselected() override;
    void OnAfterUpdate() override;

    /// Starts the blade's shot.
    void ShootBlade();
    /// Animation event: the blade leaves.
    void OnShootBlade();

protected:
    void AddEvents(engine::Animator& animator) override;
};
