#pragma once

#include "weapons/WeaponBase.h"

#include <string>

class Explosive;

/// A weapon that launches a pooled projectile instead of a hit-scan shot: each shot takes a
/// copy from the pool `projectileName` at the muzzle, hands it the weapon's damage as its direct
/// hit and the weapon's explosion numbers, and sends it along the spread at the launch speed.
/// The pool's copies need an `Explosive` and a collider.
class ProjectileWeapon : public WeaponBase
{
public:
    std::string projectileName;
    /// Launch speed in metres a second.
    float m_ProjectilePower = 100;
    float m_ProjectileExplosionDamage = 50;
    float m_ExplosiveRadius = 7.5f;

    float ProjectilePower() const { return m_ProjectilePower; }
    float ProjectileExplosionDamage() const { return m_ProjectileExplosionDamage; }
    float ExplosiveRadius() const { return m_ExplosiveRadius; }
    float GetExplosiveDamage() const { return m_ProjectileExplosionDamage; }
    float GetExplosiveRadius() const { return m_ExplosiveRadius; }

    void HandleFire() override;
    /// Called with each projectile right after its launch.
    virtual void OnProjectileCreated(Explosive&) {}
};
