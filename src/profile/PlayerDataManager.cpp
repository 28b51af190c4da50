/*
 * Connects the profile store to the game's lifecycle: the kept instance waits for the event
 * manager, builds the store with its cloud and load hooks, and starts it. The public operations
 * then forward to that store. Until the coroutine has built it, they do nothing and report no
 * failure.
 */
#include "profile/PlayerDataManager.h"

#include "foundation/DependencyController.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/KeptAlive.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/storage/Json.h"
#include "profile/WeaponNames.h"
#include "services/PlayGamesManager.h"

#include <filesystem>

PlayerDataManager* PlayerDataManager::m_Instance = nullptr;
std::string PlayerDataManager::filePath;

namespace
{
// The constant exists only so that the registration runs during static initialisation.
const bool g_Registered = engine::StaticReset::Register(
    []
    {
        PlayerDataManager::filePath.clear();
        ProfileStore::ResetSavedData();
    });
} // namespace

PlayerDataManager::PlayerDataManager()
{
    for (auto name : WeaponNames::ProfileWeapons())
        m_WeaponNames.emplace_back(name);
}

void PlayerDataManager::OnCreate()
{
    // OnStart reads this result, so an instance that is not kept never builds a store.
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void PlayerDataManager::OnStart()
{
    if (m_Kept)
        StartRoutine(CoStart());
}

void PlayerDataManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

engine::Routine PlayerDataManager::CoStart()
{
    // The event manager must be ready first, because its instance is used below without a null
    // check.
    co_await DependencyController::WaitUntilDependencyLoaded(GlobalEventManager::kClassName);
    filePath =
        (std::filesystem::path(engine::Application::PersistentDataPath()) / ProfileStore::FileName).string();

    ProfileStore::Hooks hooks;
    // The store's default clock counts real seconds since the game started, stalls included.
    hooks.saveToCloud = [](const PlayerData& profile)
    {
        // Without the service object the cloud copy is skipped.
        if (auto* services = PlayGamesManager::Instance())
            services->Save(profile, nullptr, nullptr);
    };
    hooks.dataLoaded = [this]
    { Invoke("InvokeDataLoadedEventWithDelay", 0.1f, [this] { InvokeDataLoadedEventWithDelay(); }); };
    m_Store = std::make_unique<ProfileStore>(filePath, std::move(hooks));

    // The listener logs the profile when the load's event fires, 0.1 s after the load.
    GlobalEventManager::Instance()->onLocalDataLoaded->AddListener(
        *this,
        [] { engine::Log::Debug("Data Loaded from Disk: {}", engine::ToJson(ProfileStore::SavedData())); });
    // Started last, so that the hooks and the listener are in place before a load can raise the
    // event.
    m_Store->Start([] { DependencyController::SetLoaded(kClassName, DependencyType::Global); });
}

void PlayerDataManager::InvokeDataLoadedEventWithDelay()
{
    // Checked again because the event manager may have gone during the delay.
    if (auto* events = GlobalEventManager::Instance())
        events->onLocalDataLoaded->Invoke();
}

void PlayerDataManager::Save()
{
    if (m_Store)
        m_Store->Save();
}

void PlayerDataManager::Load()
{
    if (m_Store)
        m_Store->Load();
}

void PlayerDataManager::Migrate()
{
    if (m_Store)
        m_Store->Migrate();
}

bool PlayerDataManager::CheckSaveFileExists() const
{
    // False can also mean that the store is not built yet.
    return m_Store && m_Store->CheckSaveFileExists();
}

void PlayerDataManager::CreateNewSaveFile()
{
    if (m_Store)
        m_Store->CreateNewSaveFile();
}

void PlayerDataManager::RemoveSaveFile()
{
    if (m_Store)
        m_Store->RemoveSaveFile();
}
