#pragma once

#include "foundation/IPooledObject.h"
#include "platform/core/Component.h"

namespace engine
{
class ParticleSystem;
}

/// Restarts the particle effect of its object each time the pool hands the object out, at its
/// own size: a blood burst or a spark that plays from its start wherever it is placed.
class PooledParticle : public engine::Component, public IPooledObject
{
public:
    /// The effect on the same object, looked up when the pool makes the copy.
    engine::ParticleSystem* m_ParticleSystem = nullptr;

    void OnPooledObjectInstantiated() override;
    void OnPooledObjectBeforeActive() override {}
    void OnPooledObjectAfterActive() override;
    void OnPooledObjectReturn() override {}
};
