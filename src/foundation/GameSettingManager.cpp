/*
 * Fills the control settings from the store when the kept instance is created, writing defaults
 * first if none were set. The setters change only the members, not the store.
 */
#include "foundation/GameSettingManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "platform/storage/SettingsStore.h"

GameSettingManager* GameSettingManager::m_Instance = nullptr;

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}
} // namespace

void GameSettingManager::OnCreate()
{
    if (!TessarokGame::KeepFirstInstance(*this, m_Instance))
        return;
    Init();
    Load();
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void GameSettingManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

void GameSettingManager::Init()
{
    if (Store().HasKey("GameSettingSet"))
        return;
    Store().SetInt("FireMode", m_AutoFire ? 1 : 0);
    Store().SetFloat("CameraSensitivity", 1);
    // Marks the defaults as written, so that later runs leave the stored values alone.
    Store().SetInt("GameSettingSet", 1);
    Store().Save();
}

void GameSettingManager::Load()
{
    // A stored number other than 1 reads as off; a missing one reads as on.
    m_AutoFire = Store().GetInt("FireMode", 1) == 1;
    m_CameraSensitivity = Store().GetFloat("CameraSensitivity", 1);
}
