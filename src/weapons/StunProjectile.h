#pragma once

#include "weapons/ThrownProjectile.h"

#include <vector>

class Health;

/// The thrown flashbang: its burst holds still every stunnable body in `m_StunRadius` that it
/// can see, for `m_StunTime` at full strength out to half the radius, falling to half of it at
/// the radius. Deals no damage and pays nothing.
class StunProjectile : public ThrownProjectile
{
public:
    float m_StunRadius = 10;
    float m_StunTime = 6;

    /// Share of `m_StunTime` at `distance` from the burst: whole out to half the radius, a half
    /// at the radius.
    float Strength(float distance) const;
    /// Stuns one body by its distance; nothing when it has no `IStunnable`.
    void Stun(Health& target);

protected:
    void Explosion() override;
    virtual void OnExplode() {}

private:
    void HitTargets();
};
