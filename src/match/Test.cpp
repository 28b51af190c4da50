/*
 * Prepares a running match for trying things out, in one coroutine that starts once the match and
 * weapon managers are loaded. Points come first, then after a second the weapon, then the mutants;
 * an absent system just skips its own part.
 */
#include "match/Test.h"

#include "foundation/DependencyController.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/PointSystem.h"
#include "platform/core/Engine.h"
#include "weapons/WeaponManager.h"

void Test::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine Test::CoStart()
{
    co_await DependencyController::WaitUntilDependenciesLoadedOf<GameManager, WeaponManager>();
    if (PointSystem* points = engine::Engine::Current().FindObjectOfType<PointSystem>())
        points->SetPoints(points->Points() + 10000);
    co_await engine::Seconds(1);
    if (WeaponManager* weapons = WeaponManager::Instance())
    {
        weapons->HideWeapon();
        weapons->currentWeapon = weapons->GetWeaponNameToRef("RecAR15");
        // Both slots point to the same weapon before ReselectWeapon is called, so it works with
        // the new choice.
        weapons->primaryWeapon = weapons->currentWeapon;
        weapons->ReselectWeapon();
    }
    if (EnemySpawner* spawner = engine::Engine::Current().FindObjectOfType<EnemySpawner>())
        for (int i = 0; i < 4; ++i)
            spawner->SpawnRandomMutantZombie(0);
}
