#include "combatants/HealthRegenerator.h"

#include "combatants/Health.h"
#include "platform/core/GameObject.h"

void HealthRegenerator::OnCreate()
{
    m_Health = Owner().GetComponent<Health>();
}

void HealthRegenerator::Begin()
{
    if (m_CoHealthRegenerating.IsRunning())
        return;
    // Set before the start: the routine's first step runs at once, and when there is nothing to
    // heal it ends there and clears the flag again.
    m_IsWorking = true;
    m_CoHealthRegenerating = StartRoutine(CoHealthRegenerating());
}

void HealthRegenerator::Stop()
{
    StopRoutine(m_CoHealthRegenerating);
    m_IsWorking = false;
}

engine::Routine HealthRegenerator::CoHealthRegenerating()
{
    while (m_Health && m_Health->Value() != 0 && m_Health->Value() < m_Health->MaxValue())
    {
        m_Health->Heal(1);
        co_await engine::Seconds(1);
    }
    m_IsWorking = false;
}
