/*
 * Keeps no count of its own: reads and writes go to the FlashbangManager, and hiding goes to the
 * WeaponManager.
 */
#include "weapons/Flashbang.h"

#include "weapons/FlashbangManager.h"
#include "weapons/WeaponManager.h"

int Flashbang::Have() const
{
    const FlashbangManager* manager = FlashbangManager::Instance();
    return manager ? manager->Have() : 0;
}

void Flashbang::SetHave(int count)
{
    // Without a manager the new count is dropped.
    if (FlashbangManager* manager = FlashbangManager::Instance())
        manager->SetHave(count);
}

void Flashbang::Hide()
{
    if (WeaponManager* manager = WeaponManager::Instance())
        manager->HideFlashbang();
}
