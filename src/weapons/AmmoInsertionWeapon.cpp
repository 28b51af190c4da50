/*
 * Runs the reload as a loop driven by animation events: a start clip is chosen by name, RefillAmmo
 * moves one round, and the check handlers cross-fade to another insertion or to the end clip. With
 * the speedloader on, the base refill and the single "Reload" clip are used instead.
 */
#include "weapons/AmmoInsertionWeapon.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "weapons/SpeedloaderUpgrade.h"

void AmmoInsertionWeapon::ShowShell(bool shown) const
{
    if (m_ShellObject)
        m_ShellObject->SetActive(shown);
}

void AmmoInsertionWeapon::RefillAmmo()
{
    if (IsOn(m_SpeedloaderUpgrade))
    {
        WeaponBase::RefillAmmo();
        return;
    }
    // Never from an empty reserve, never into a full clip.
    if (bulletsLeft <= 0 || bulletsInClip >= ammoPerClip)
    {
        // A refused insertion ends the reload state too, just as a successful one does.
        isReloading = false;
        return;
    }
    // With 3 rounds in the clip and 10 in reserve, one call leaves 4 and 9.
    bulletsLeft -= 1;
    bulletsInClip += 1;
    isReloading = false;
}

std::string AmmoInsertionWeapon::GetReloadAnimationName() const
{
    if (IsOn(m_SpeedloaderUpgrade))
        return "Reload";
    return bulletsInClip > 0 ? "ReloadInsertStart" : "ReloadEmptyStart";
}

void AmmoInsertionWeapon::OnMagIn()
{
    WeaponBase::OnMagIn();
    ShowShell(false);
}

void AmmoInsertionWeapon::OnBeforeReload()
{
    ShowShell(true);
}

void AmmoInsertionWeapon::OnPumped()
{
    PlaySound(drawSound);
}

void AmmoInsertionWeapon::CheckReloadAfterFirstInsertion()
{
    // Undoes the hiding done by OnMagIn, so that the next shell is seen in the hand.
    ShowShell(true);
    if (bulletsLeft <= 0)
        OnReloadFinish();
    else
        CrossFade("ReloadInsertStart", 0.01f);
}

void AmmoInsertionWeapon::CheckNextInsertion()
{
    ShowShell(true);
    // With ammoPerClip at 8, a clip of 7 and a reserve of 2 plays another insertion; a clip of 8
    // or a reserve of 0 plays the end.
    CrossFade(bulletsInClip >= ammoPerClip || bulletsLeft <= 0 ? "ReloadInsertEnd" : "ReloadInsertAmmo",
              0.01f);
}

void AmmoInsertionWeapon::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnPumped", [this] { OnPumped(); }, this);
    animator.AddEventHandler(
        "CheckReloadAfterFirstInsertion", [this] { CheckReloadAfterFirstInsertion(); }, this);
    animator.AddEventHandler(
        "CheckNextInsertion", [this] { CheckNextInsertion(); }, this);
}
