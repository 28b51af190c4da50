/*
 * Keeps the range populated through a debt counter: `CoRun` pays off `m_Owed` one spawn at a time,
 * and each death adds one back through `CoReturn` after a delay. `m_Alive` counts the walking
 * zombies separately and feeds the display.
 */
#include "match/RangeTargets.h"

#include "combatants/Enemy.h"
#include "foundation/DependencyController.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <memory>

void RangeTargets::OnStart()
{
    StartRoutine(CoRun());
}

engine::Routine RangeTargets::CoRun()
{
    co_await DependencyController::WaitUntilDependenciesLoadedOf<GameManager, EnemySpawner>();
    co_await engine::Seconds(startDelay);
    // With the defaults the six zombies come at about 3, 3.6, 4.2, 4.8, 5.4 and 6 seconds after
    // loading.
    m_Owed = count;
    for (;;)
    {
        if (m_Owed > 0)
        {
            --m_Owed;
            SpawnOne();
            // One at a time, so that they come in a line rather than in a crowd.
            co_await engine::Seconds(0.6);
            continue;
        }
        co_await engine::NextFrame();
    }
}

void RangeTargets::SpawnOne()
{
    EnemySpawner* spawner = engine::Engine::Current().FindObjectOfType<EnemySpawner>();
    if (!spawner)
        return;
    Enemy* zombie = spawner->SpawnRandomZombieAtRandomPosition().GetComponent<Enemy>();
    if (!zombie)
        return;
    ++m_Alive;
    ShowCount();
    // The id exists only once `AddListener` has returned, after the lambda was built, so both
    // share it through a pointer.
    auto listener = std::make_shared<engine::ListenerId>();
    *listener = zombie->OnDead().AddListener(*this,
                                             [this, listener](Enemy& dead)
                                             {
                                                 // Left in place, the listener would count a further
                                                 // death if the same object were used again.
                                                 dead.OnDead().RemoveListener(*listener);
                                                 --m_Alive;
                                                 ShowCount();
                                                 StartRoutine(CoReturn());
                                             });
}

void RangeTargets::ShowCount() const
{
    if (UIManager* hud = UIManager::Instance())
        hud->SetZombieCount(m_Alive);
}

engine::Routine RangeTargets::CoReturn()
{
    co_await engine::Seconds(returnDelay);
    ++m_Owed;
}
