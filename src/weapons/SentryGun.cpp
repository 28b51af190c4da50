/*
 * Supplies the turret base's hooks: finds the animator once, restarts its fire clip per shot, and
 * counts kills in saved data.
 */
#include "weapons/SentryGun.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "profile/PlayerDataManager.h"

void SentryGun::OnInit()
{
    m_Animator = Owner().GetComponent<engine::Animator>();
}

void SentryGun::OnFire()
{
    if (m_Animator)
        m_Animator->CrossFade("Fire", 0.01f);
}

void SentryGun::OnKill()
{
    PlayerDataManager::SavedData().killsSentry += 1;
}
