/*
 * Keeps one registered instance and reports the class as globally loaded on start, but only from
 * the object that KeepFirstInstance accepted in OnCreate.
 */
#include "foundation/TemplateManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"

TemplateManager* TemplateManager::m_Instance = nullptr;

void TemplateManager::OnCreate()
{
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void TemplateManager::OnStart()
{
    if (m_Kept)
        DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void TemplateManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}
