/*
 * Runs one endless routine that places a pooled box, waits until it has left the spot, then waits
 * out the delay and starts over.
 */
#include "match/PickupSpot.h"

#include "foundation/DependencyController.h"
#include "foundation/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void PickupSpot::OnStart()
{
    StartRoutine(CoKeepStocked());
}

engine::Routine PickupSpot::CoKeepStocked()
{
    co_await DependencyController::WaitUntilDependenciesLoadedOf<PoolManager>();
    for (;;)
    {
        if (PoolManager* pools = PoolManager::Instance())
            m_Current = &pools->Get(poolName, GetTransform().Position(), GetTransform().Rotation());
        // Gone back to the pool, or handed out again somewhere else since.
        co_await engine::WaitUntil(
            [this]
            {
                return !m_Current || !m_Current->ActiveSelf() ||
                       glm::distance(m_Current->GetTransform().Position(), GetTransform().Position()) > 0.5f;
            });
        // Also paces the retry when no pool manager was there: a null `m_Current` ends the wait
        // above at once.
        co_await engine::Seconds(respawnSeconds);
    }
}
