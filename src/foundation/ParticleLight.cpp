/*
 * Drives a light from the progress of the particle system on the same object, once per late frame,
 * and does nothing if either component is absent.
 */
#include "foundation/ParticleLight.h"

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>

void ParticleLight::OnCreate()
{
    m_Particles = Owner().GetComponent<engine::ParticleSystem>();
    m_Light = Owner().GetComponent<engine::Light>();
    if (m_Light)
        m_Light->SetEnabled(false);
}

void ParticleLight::OnLateFrame()
{
    if (!m_Particles || !m_Light)
        return;
    bool on = m_Particles->IsPlaying() && m_Particles->duration > 0;
    if (on)
    {
        // Halfway through the cycle `left` is 0.5, and squaring it leaves a quarter of
        // `intensity`.
        float left = 1 - std::clamp(m_Particles->Time() / m_Particles->duration, 0.0f, 1.0f);
        m_Light->intensity = intensity * left * left;
    }
    if (m_Light->Enabled() != on)
        m_Light->SetEnabled(on);
}
