#pragma once

#include "combatants/Enemy.h"

/// The bomber: it bursts when it dies (unless tranquilized then), hurting the player and the
/// zombies that it can see within its blast radius, and pays the points of the zombies that
/// its blast kills. Its blast effect comes from the pool "BloodExplosion".
class BomberZombie : public Enemy
{
public:
    /// Damage at the blast centre.
    float m_ExplosionDamage = 75;
    float m_ExplosiveRadius = 5;
    /// The object where the blast effect is placed; unset, the bomber's own place.
    engine::Ref<engine::GameObject> explosionPoint;
    /// The body model, hidden by the blast and shown again at spawn.
    engine::Ref<engine::GameObject> bodyMesh;
    engine::AudioClipPtr explosionSound;

    ZombieKind Kind() const override { return ZombieKind::Bomber; }
    /// Zombies killed by this life's blast and the points they paid.
    int Kills() const { return kills; }
    int TotalReward() const { return totalReward; }

    /// The first run: the zombie's, then the mask of the blast's sight rays.
    void OnStart() override;

protected:
    void OnSpawn() override;
    void SetDead() override;

private:
    void Explode();
    void HitTargets();
    void GiveDamageToTarget(Health& target);

    int m_Mask = 0;
    int kills = 0;
    int totalReward = 0;
};
