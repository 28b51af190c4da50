#pragma once

#include "weapons/MeleeWeapon.h"

/// A hammer whose alternate swing carries a charge: the charge explodes at each zombie that the
/// swing strikes while charges last, around the head of the hammer and never at its wielder.
/// The charges are a small magazine that reloads like a gun's; a swing without one is a plain
/// blow. A swing cut short (by a switch) spends nothing and leaves the hammer unarmed.
class Warhammer : public MeleeWeapon
{
public:
    float m_ExplosionDamage = 200;
    float m_ExplosionRadius = 7.5f;
    engine::AudioClipPtr m_ExplosionSoundClip;

    float ExplosionDamage() const { return m_ExplosionDamage; }
    float ExplosionRadius() const { return m_ExplosionRadius; }
    /// Every layer but "Shop", "Ignore Raycast", "TransparentFX", "UI", "Items", "ForceField".
    int WeaponMask();
    /// Whether the swing under way carries a charge.
    bool Armed() const { return m_CheckHitForExplosion; }

    std::string_view WeaponName() const override { return "Warhammer"; }
    std::string GetReloadAnimationName() const override { return "Reload"; }
    void Select() override;
    void OnSelected() override;
    void OnDeselected() override;
    void OnAfterUpdate() override;
    void OnHit() override;

    /// Starts the alternate swing, armed when a charge is loaded.
    void AltAttack();
    /// Animation event: the alternate swing strikes.
    void OnAltAttack();
    /// The blast's damage to everything around the hammer's head, and the kills it pays.
    void HitTargets();
    /// The blast's sound and effect ahead of the hammer's head.
    void CreateExplosion();

protected:
    void AddEvents(engine::Animator& animator) override;

private:
    bool m_CheckHitForExplosion = false;
    int m_WeaponMask = 0;
    bool m_MaskReady = false;
};
