/*
 * Picks the warhead model and the matching rocket type from the upgrade state, then shows or hides
 * that warhead by clip count and by animation events. Initialisation must run before selection,
 * because showing and hiding act on the warhead chosen there and do nothing while it is null.
 */
#include "weapons/RPG7.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "weapons/ExplosiveDamageUpgrade.h"

RPG7::RPG7()
{
    m_ProjectilePower = 100;
    m_ProjectileExplosionDamage = 50;
    m_ExplosiveRadius = 7.5f;
    // Replaces the M72 default inherited from the base launcher.
    m_RocketType = RocketType::RPG7_ORIGINAL;
}

void RPG7::OnWeaponInit()
{
    const bool tandem = IsOn(m_ExplosiveDamageUpgrade);
    m_Warhead = tandem ? m_WarheadPG7VR : m_WarheadPG7;
    m_RocketType = tandem ? RocketType::RPG7_TANDOM : RocketType::RPG7_ORIGINAL;
    // Only the chosen warhead is ever shown.
    if (engine::GameObject* other = tandem ? m_WarheadPG7.Get() : m_WarheadPG7VR.Get())
        other->SetActive(false);
}

void RPG7::OnSelected()
{
    RocketLauncherWeapon::OnSelected();
    // An empty clip must hide the warhead explicitly, as it may still be visible from earlier.
    if (bulletsInClip > 0)
        ShowWarhead();
    else
        HideWarhead();
}

void RPG7::ShowWarhead() const
{
    if (m_Warhead)
        m_Warhead->SetActive(true);
}

void RPG7::HideWarhead() const
{
    if (m_Warhead)
        m_Warhead->SetActive(false);
}

void RPG7::AddEvents(engine::Animator& animator)
{
    RocketLauncherWeapon::AddEvents(animator);
    animator.AddEventHandler(
        "OnWarheadSpin", [this] { OnWarheadSpin(); }, this);
    animator.AddEventHandler(
        "OnShowWarhead", [this] { OnShowWarhead(); }, this);
    animator.AddEventHandler(
        "OnHideWarhead", [this] { OnHideWarhead(); }, this);
}
