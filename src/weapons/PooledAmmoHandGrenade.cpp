/*
 * Adds one grenade at the player's touch and returns the pick-up to its pool, where it also goes
 * when its lifetime ends. The count is read and written through the match hooks, not through the
 * grenade manager itself.
 */
#include "weapons/PooledAmmoHandGrenade.h"

#include "foundation/AudioManager.h"
#include "foundation/GameSettings.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"
#include "match/MatchHooks.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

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
    const int held = MatchHooks::grenadesHave ? MatchHooks::grenadesHave() : 0;
    const GameManager* match = GameManager::Instance();
    const int most = match ? match->MaxGrenades() : GameSettings::MaxGrenades;
    // A full player leaves the pick-up lying: with a limit of 4, holding 4 changes nothing and
    // holding 3 takes it.
    if (held >= most)
        return;
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->pickupHandGrenadeSound);
    if (MatchHooks::setGrenadesHave)
        MatchHooks::setGrenadesHave(held + 1);
    m_PickedUp = true;
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner());
}
