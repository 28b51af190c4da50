/*
 * Keeps the crossbow's look in step with its clip: the draw and sprint animations are chosen by
 * whether a bolt is loaded, and the bolt's model is switched by animation events.
 */
#include "weapons/Crossbow.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

std::string Crossbow::GetDrawAnimationName() const
{
    return bulletsInClip > 0 ? "Draw" : "DrawEmpty";
}

std::string Crossbow::GetSprintAnimationName() const
{
    return bulletsInClip > 0 ? "RunIdle" : "RunIdleEmpty";
}

void Crossbow::ShowBolt(bool shown) const
{
    if (m_Bolt)
        m_Bolt->SetActive(shown);
}

void Crossbow::OnDraw()
{
    WeaponBase::OnDraw();
    // Only the empty case is handled: a loaded crossbow keeps whatever bolt visibility the last
    // event left.
    if (bulletsInClip == 0)
        OnHideBolt();
}

void Crossbow::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnShowBolt", [this] { OnShowBolt(); }, this);
    animator.AddEventHandler(
        "OnHideBolt", [this] { OnHideBolt(); }, this);
}
