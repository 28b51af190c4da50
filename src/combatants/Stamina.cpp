/*
 * Drain lowers the value and sets a flag that OnFrame clears at the price of one recovery turn.
 */
#include "combatants/Stamina.h"

#include "platform/core/Time.h"

#include <algorithm>

void Stamina::Drain(float deltaTime)
{
    m_UsingStamina = true;
    m_Value = std::max(m_Value - m_DrainAmount * deltaTime, 0.0f);
    m_OnDrain.Invoke(m_Value);
}

void Stamina::SetMaxStamina(float value)
{
    m_Value = value;
    m_MaxValue = value;
    m_OnStaminaChange.Invoke(value);
}

void Stamina::OnFrame()
{
    if (m_Value >= m_MaxValue)
        return;
    if (m_UsingStamina)
    {
        m_UsingStamina = false;
        return;
    }
    // Time over the threshold is dropped, not carried on: at 30 frames a second two frames gather
    // 0.067 s, so the defaults give 7.5 a second.
    m_Time += engine::Time::DeltaTime();
    if (m_Time >= m_RecoverTime)
    {
        m_Value += m_RecoverAmount;
        m_OnRecover.Invoke(m_Value);
        m_Time = 0;
    }
}
