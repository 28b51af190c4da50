/*
 * Applies the timed effect to an enemy that was hit; the static helper takes the duration, so
 * other weapons can share it.
 */
#include "weapons/Tranquilizer.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/ITranquilizable.h"
#include "foundation/GameSettings.h"

void Tranquilizer::OnEnemyHit(Enemy& enemy)
{
    TranquilizeIfAlive(enemy, GameSettings::TranquilizerDuration);
}

void Tranquilizer::TranquilizeIfAlive(Enemy& enemy, float seconds)
{
    Health* health = enemy.MainHealth();
    // An enemy without a main Health is treated as alive.
    if (health && health->isDead)
        return;
    // Enemies that do not implement the interface are left alone.
    if (auto* tranquilizable = dynamic_cast<ITranquilizable*>(&enemy))
        tranquilizable->Tranquilize(seconds);
}
