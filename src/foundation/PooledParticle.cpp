/*
 * Restarts the object's particle effect on two of the pool's events, and does nothing when the
 * object has none.
 */
#include "foundation/PooledParticle.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

void PooledParticle::OnPooledObjectInstantiated()
{
    m_ParticleSystem = Owner().GetComponent<engine::ParticleSystem>();
    if (!m_ParticleSystem)
        return;
    m_ParticleSystem->Stop();
    m_ParticleSystem->Play();
}

void PooledParticle::OnPooledObjectAfterActive()
{
    // Undoes a size set during an earlier use, as CreateExplosion does.
    GetTransform().SetLocalScale({1, 1, 1});
    if (!m_ParticleSystem)
        return;
    m_ParticleSystem->Stop();
    m_ParticleSystem->Play();
}
