#include "combatants/HunterZombie.h"

#include "combatants/Health.h"

void HunterZombie::HandleHit(Health& health, DamageType type, float amount)
{
    Enemy::HandleHit(health, type, amount);
    if (m_Dead || MainHealth()->Value() <= 0)
        return;
    m_SpeedBeforeEnrage = m_CurrentSpeed;
    m_CurrentSpeed = maxSpeed;
}

void HunterZombie::OnTranquilize()
{
    // The quarter speed of the tranquilizer's first step stands until the next `UpdateSpeed`.
    m_CurrentSpeed = m_SpeedBeforeEnrage;
}
