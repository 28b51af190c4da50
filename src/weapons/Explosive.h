#pragma once

#include "platform/core/Event.h"
#include "weapons/ThrownProjectile.h"

class Explosive;
class Health;

/// Raised after an explosive's direct hit on a body.
using ExplosiveEvent = engine::Event<Explosive&>;

/// The pooled exploding projectile or charge: launcher grenades, rockets, C4 and the thrown
/// hand grenade. At an impact it deals a direct hit to what it struck; its burst deals area
/// damage to every body that the shared explosion search finds, shows the blast, and pays the
/// points of the zombies it killed. Only an impact (not the fuse) shows the total and may give
/// the multi-kill achievement and the Killer Instinct boost.
class Explosive : public ThrownProjectile
{
public:
    float m_DirectHitDamage = 30;
    float m_ExplosionDamage = 120;
    float m_ExplosiveRadius = 15;
    /// Uniform scale of the blast effect.
    float m_ExplosionScale = 1;
    /// Hide the models on a direct hit.
    bool m_HideMeshOnImpact = false;

    float DirectHitDamage() const { return m_DirectHitDamage; }
    void SetDirectHitDamage(float damage) { m_DirectHitDamage = damage; }
    float ExplosionDamage() const { return m_ExplosionDamage; }
    void SetExplosionDamage(float damage) { m_ExplosionDamage = damage; }
    float ExplosiveRadius() const { return m_ExplosiveRadius; }
    void SetExplosiveRadius(float radius) { m_ExplosiveRadius = radius; }
    ExplosiveEvent& OnDirectHit() { return m_OnDirectHit; }
    /// Zombies this explosive killed since it was taken, and the points they paid.
    int Kills() const { return m_Kills; }
    int TotalReward() const { return m_TotalReward; }

    void OnPooledObjectBeforeActive() override;

protected:
    void Explosion() override;
    virtual void OnExplode() {}
    void OnImpactTarget(engine::GameObject& object, const glm::vec3& point) override;
    void AfterImpact() override { HandleRewards(); }

private:
    void DirectHitTarget(engine::GameObject& object, const glm::vec3& point);
    void HitTargets();
    /// Pays a zombie's kill; a zombie without `KillReward` is a content fault and raises.
    void AccumulateReward(Health& target);
    void HandleRewards();

    ExplosiveEvent m_OnDirectHit;
    int m_Kills = 0;
    int m_TotalReward = 0;
};
