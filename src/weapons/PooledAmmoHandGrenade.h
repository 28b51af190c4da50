#pragma once

#include "foundation/IPooledObject.h"
#include "platform/core/Component.h"

/// A hand grenade that a zombie dropped: taken by the player walking into its trigger while
/// the player carries fewer than the match allows (then it adds one); otherwise it stays. Goes
/// back to its pool after `kLifetime` seconds.
class PooledAmmoHandGrenade : public engine::Component, public IPooledObject
{
public:
    static constexpr float kLifetime = 30;

    bool m_PickedUp = false;

    void OnTriggerEnter(engine::Collider& other) override;

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override { m_PickedUp = true; }
};
