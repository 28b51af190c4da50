/*
 * Keeps an optional rotator's enabled state in step with the component's own and feeds it an angle
 * for the swing; with no rotator set, the roll is simply skipped.
 */
#include "weapons/WeaponRotatorBobBase.h"

#include "platform/input/Input.h"
#include "weapons/LocalRotator.h"

namespace WeaponBobbingV2
{
void WeaponRotatorBobBase::OnCreate()
{
    WeaponBobBase::OnCreate();
    if (m_Rotator)
        m_Rotator->SetEnabled(true);
}

void WeaponRotatorBobBase::OnEnable()
{
    if (m_Rotator)
        m_Rotator->SetEnabled(true);
}

void WeaponRotatorBobBase::OnDisable()
{
    if (m_Rotator)
        m_Rotator->SetEnabled(false);
}

bool WeaponRotatorBobBase::InputPair(glm::vec2& pair) const
{
    pair = {engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
    return true;
}

void WeaponRotatorBobBase::Roll(float s, float k)
{
    // The multiplier scales the rest angle too: with m_InitRot.y 2, s and k 1 and multiplier 0.5,
    // the angle is (2 + 0.75) * 0.5 = 1.375.
    if (m_Rotator)
        m_Rotator->SetAngleChanges((m_InitRot.y + s * k * m_BobbingRotationAmount) * m_BobMultiplier);
}
} // namespace WeaponBobbingV2
