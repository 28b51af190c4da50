/*
 * Spawns the ammo box before the base death handling, unless m_Dead is already set.
 */
#include "combatants/SwatZombie.h"

void SwatZombie::SetDead()
{
    if (m_Dead)
        return;
    SpawnAmmoBox();
    Enemy::SetDead();
}
