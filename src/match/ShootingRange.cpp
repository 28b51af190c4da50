/*
 * Sets up a weapon trial in one pass at scene start: it takes the pending weapon name, waits for
 * the managers, raises the player's health, equips the weapon and adds points. A missing name or
 * weapon ends the routine early with a return to "Main".
 */
#include "match/ShootingRange.h"

#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/GlobalData.h"
#include "match/GameManager.h"
#include "match/PointSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <limits>

void ShootingRange::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine ShootingRange::CoStart()
{
    if (!GlobalData::TestingWeaponName)
    {
        engine::Log::Warning("Testing Weapon is null.");
        AsyncSceneLoader::LoadScene("Main");
        co_return;
    }
    // Copied before the reset, which destroys the stored string. Entering the scene again without
    // a new choice then leads back to "Main".
    const std::string name = *GlobalData::TestingWeaponName;
    GlobalData::TestingWeaponName.reset();

    co_await DependencyController::WaitUntilDependenciesLoadedOf<WeaponManager, GameManager, Player>();

    // Written directly: the value's setter keeps to the maximum, and no damage is to reach 0.
    if (Player* player = Player::Instance(); player && player->GetHealth())
        player->GetHealth()->ForceSet(std::numeric_limits<float>::max());

    WeaponManager* weapons = WeaponManager::Instance();
    if (!weapons)
        co_return;
    weapons->HideWeapon();
    // The primary slot is emptied before the tested weapon is taken, so no earlier primary stays
    // in it.
    weapons->primaryWeapon = nullptr;
    weapons->SetPrimaryWeaponBase(nullptr);
    engine::Ref<engine::GameObject> found = weapons->Take(name);
    WeaponBase* weapon = found ? found->GetComponent<WeaponBase>() : nullptr;
    if (!weapon)
    {
        engine::Log::Warning("Weapon not found: {}", name);
        AsyncSceneLoader::LoadScene("Main");
        co_return;
    }
    if (weapon->weaponType == TessarokGame::Weapon::WeaponType::Melee)
    {
        weapons->meleeWeapon = found;
        weapons->secondaryWeapon = weapons->GetWeaponNameToRef("M36");
        weapons->UseMelee();
    }
    else
    {
        // A weapon that is not melee fills both the current and the secondary slot before it is
        // selected again.
        weapons->currentWeapon = found;
        weapons->secondaryWeapon = found;
        weapons->ReselectWeapon();
    }

    // Added to what is there: 500 points become 10500.
    if (PointSystem* points = engine::Engine::Current().FindObjectOfType<PointSystem>())
        points->SetPoints(points->Points() + kPoints);
}
