#pragma once

#include "combatants/Enemy.h"

/// The hunter: once hit it sprints at its speed limit for the rest of its life (and the next,
/// as a zombie keeps its speed). A tranquilizer sets it back to the speed it had before its
/// last hit.
class HunterZombie : public Enemy
{
public:
    ZombieKind Kind() const override { return ZombieKind::Hunter; }
    float SpeedBeforeEnrage() const { return m_SpeedBeforeEnrage; }

protected:
    /// The agent takes the new speed at its next `UpdateSpeed`, normally at the end of this
    /// hit's slow-down.
    void HandleHit(Health& health, DamageType type, float amount) override;
    void OnTranquilize() override;

private:
    float m_SpeedBeforeEnrage = 0;
};
