/*
 * Drops both items once, before the common death handling runs.
 */
#include "combatants/CommandoZombie.h"

void CommandoZombie::SetDead()
{
    if (m_Dead)
        return;
    SpawnAmmoBox();
    SpawnAmmoHandGrenade();
    Enemy::SetDead();
}
