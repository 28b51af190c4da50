#include "foundation/GameEventManager.h"

#include "foundation/DependencyController.h"
#include "platform/core/StaticReset.h"

GameEventManager* GameEventManager::m_Instance = nullptr;

void GameEventManager::OnCreate()
{
    // A newer match scene's instance replaces the old one; there is no duplicate check.
    m_Instance = this;
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

void GameEventManager::OnDestroy()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}
