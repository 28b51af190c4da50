/*
 * Reuses the pistol's helper and its alive check, changing only the duration.
 */
#include "weapons/TranquilizerRifle.h"

#include "foundation/GameSettings.h"
#include "weapons/Tranquilizer.h"

void TranquilizerRifle::OnEnemyHit(Enemy& enemy)
{
    Tranquilizer::TranquilizeIfAlive(enemy, GameSettings::TranqulizerRifleDuration);
}
