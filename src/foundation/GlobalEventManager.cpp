/*
 * Creates both events before reporting itself loaded, so whoever waits for that dependency finds
 * the pointers set.
 */
#include "foundation/GlobalEventManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"

GlobalEventManager* GlobalEventManager::m_Instance = nullptr;

void GlobalEventManager::OnCreate()
{
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void GlobalEventManager::OnStart()
{
    if (!m_Kept)
        return;
    // An event that is already there is kept, along with the listeners attached to it.
    if (!onLocalDataLoaded)
        onLocalDataLoaded = std::make_shared<engine::Event<>>();
    if (!onGameReady)
        onGameReady = std::make_shared<engine::Event<>>();
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void GlobalEventManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}
