/*
 * Reads and writes the grenade count through the grenade manager; without a manager the count
 * reads 0 and a write is dropped.
 */
#include "weapons/M67.h"

#include "weapons/M67GrenadeManager.h"
#include "weapons/WeaponManager.h"

int M67::Have() const
{
    const M67GrenadeManager* manager = M67GrenadeManager::Instance();
    return manager ? manager->Have() : 0;
}

void M67::SetHave(int count)
{
    if (M67GrenadeManager* manager = M67GrenadeManager::Instance())
        manager->SetHave(count);
}

void M67::Hide()
{
    if (WeaponManager* manager = WeaponManager::Instance())
        manager->HideM67Grenade();
}
