/*
 * Each frame, smooths the agent's horizontal speed and writes it to the animator; vertical motion
 * is left out.
 */
#include "scenes/GaitPace.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"

#include <glm/glm.hpp>

#include <algorithm>

void GaitPace::OnStart()
{
    m_Animator = Owner().GetComponent<engine::Animator>();
    m_Agent = Owner().GetComponent<engine::NavMeshAgent>();
    if (m_Animator)
        m_Parameter = m_Animator->ParameterId("GaitSpeed");
}

void GaitPace::OnFrame()
{
    if (!m_Animator || !m_Agent || m_Parameter < 0)
        return;
    const glm::vec3 v = m_Agent->Velocity();
    const float speed = glm::length(glm::vec2(v.x, v.z));
    // Negative means no sample yet, so the first one is taken whole.
    if (m_Speed < 0)
        m_Speed = speed;
    // A 0.02 s frame closes a tenth of the gap; the cap prevents overshoot on frames beyond 0.2 s.
    m_Speed += (speed - m_Speed) * std::min(1.0f, engine::Time::DeltaTime() / 0.2f);
    m_Animator->SetFloat(m_Parameter, m_Speed);
}
