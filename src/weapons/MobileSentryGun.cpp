/*
 * Counts the turret's kills in the profile and trims its bullets to `maxBullets` after the base's
 * refill.
 */
#include "weapons/MobileSentryGun.h"

#include "profile/PlayerDataManager.h"

#include <algorithm>

void MobileSentryGun::OnKill()
{
    PlayerDataManager::SavedData().killsMobileSentry += 1;
}

void MobileSentryGun::RefillAmmo(int amount)
{
    SentryGunBase::RefillAmmo(amount);
    SetBulletsLeft(std::min(BulletsLeft(), maxBullets));
}
