/*
 * Each insertion event plays its sound, refills, and then redraws the ammo text, so the text shows
 * the count after the refill.
 */
#include "weapons/STKGW.h"

#include "platform/animation/Animator.h"

void STKGW::OnBulletInserted()
{
    PlaySound(m_BulletInsertedSound);
    RefillAmmo();
    UpdateAmmoText();
}

void STKGW::AddEvents(engine::Animator& animator)
{
    GrenadeLauncherWeapon::AddEvents(animator);
    animator.AddEventHandler(
        "OnBulletInserted", [this] { OnBulletInserted(); }, this);
    animator.AddEventHandler(
        "OnBoltForwarded", [this] { OnBoltForwarded(); }, this);
}
