#include "weapons/PooledAmmoHandGrenade.h"

#include "foundation/AudioManager.h"
#include "foundation/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "weapons/ItemHooks.h"

void PooledAmmoHandGrenade::OnPooledObjectBeforeActive()
{
    m_PickedUp = false;
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner(), kLifetime);
}

void PooledAmmoHandGrenade::OnTriggerEnter(engine::Collider& other)
{
    if (m_PickedUp || other.Owner().Tag() != "Player")
        return;
    const int held = ItemHooks::grenadesHeld ? ItemHooks::grenadesHeld() : 0;
    const int most = ItemHooks::maxGrenades ? ItemHooks::maxGrenades() : 0;
    if (held >= most)
        return;
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->pickupHandGrenadeSound);
    if (ItemHooks::addGrenades)
        ItemHooks::addGrenades(1);
    m_PickedUp = true;
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner());
}
