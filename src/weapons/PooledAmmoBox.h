#pragma once

#include "foundation/IPooledObject.h"
#include "platform/core/Component.h"

/// An ammunition box that a zombie dropped: the player walking into its trigger takes it once
/// (the weapon manager hands the rounds to the right weapon); untouched, it goes back to its
/// pool after `kLifetime` seconds.
class PooledAmmoBox : public engine::Component, public IPooledObject
{
public:
    static constexpr float kLifetime = 30;

    /// Taken, or back in the pool.
    bool m_PickedUp = false;

    void OnTriggerEnter(engine::Collider& other) override;

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override { m_PickedUp = true; }
};
