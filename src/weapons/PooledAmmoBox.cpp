/*
 * Hands out ammunition at the player's touch and returns the box to its pool, then or when its
 * lifetime ends. `m_PickedUp`, cleared before each activation, keeps one box from paying out
 * twice.
 */
#include "weapons/PooledAmmoBox.h"

#include "foundation/AudioManager.h"
#include "foundation/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "weapons/WeaponManager.h"

void PooledAmmoBox::OnPooledObjectBeforeActive()
{
    m_PickedUp = false;
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner(), kLifetime);
}

void PooledAmmoBox::OnTriggerEnter(engine::Collider& other)
{
    if (m_PickedUp || other.Owner().Tag() != "Player")
        return;
    WeaponManager* manager = WeaponManager::Instance();
    // Leaves the box untaken, so a later touch can still collect it.
    if (!manager)
        return;
    manager->PickupAmmo();
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->ammoPickupSound);
    m_PickedUp = true;
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner());
}
