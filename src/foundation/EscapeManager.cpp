#include "foundation/EscapeManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"

EscapeManager* EscapeManager::m_Instance = nullptr;

void EscapeManager::OnCreate()
{
    if (TessarokGame::KeepFirstInstance(*this, m_Instance))
        DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void EscapeManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}
