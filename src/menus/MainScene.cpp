/*
 * Brings the menu scene from loading to its first screen. CoStart waits for the managers and then
 * either starts at once, when the player is already logged in, or signs in and goes through
 * ResolveConflicts and UseCloudCopy. Each outcome, failures included, ends in StartGame, so being
 * offline does not keep the player out of the menu. The online steps continue in callbacks that
 * may run after the scene is gone, so they hold an engine::Ref and test it before use.
 */
#include "menus/MainScene.h"

#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/LanguageManager.h"
#include "menus/ViewBase.h"
#include "menus/ViewManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "services/PlayGamesManager.h"

void MainScene::OnCreate()
{
    // The time scale is global and not tied to a scene, so normal speed is set here before OnStart
    // begins the routine.
    engine::Time::SetTimeScale(1);
}

void MainScene::OnStart()
{
    StartRoutine(CoStart());
}

void MainScene::ShowInfo(const char* text)
{
    if (infoText)
        infoText->text = text;
}

engine::Routine MainScene::CoStart()
{
    ShowInfo("Starting...");
    // These managers are reached through Instance() or static calls further on, so nothing below
    // may move above this wait.
    co_await DependencyController::WaitUntilDependenciesLoadedOf<PlayerDataManager, GlobalEventManager,
                                                                 LanguageManager, View::ViewManager,
                                                                 AudioManager, GameSettingManager>();
    GameSettingManager::Instance()->Load();
    // Waited for separately, so the control settings are loaded without waiting for the online
    // service; the music and the login check come after it.
    co_await DependencyController::WaitUntilDependencyLoaded(PlayGamesManager::kClassName);
    AudioManager::PlayMusic(AudioManager::Instance()->menuMusic);

    auto* services = PlayGamesManager::Instance();
    // An existing login skips the cloud comparison, so the profile in memory is used as it is.
    if (services->LoggedIn())
    {
        StartGame();
        co_return;
    }
    engine::Ref<MainScene> self(this);
    services->SignIn(
        [self]
        {
            if (self)
                self->ResolveConflicts();
        },
        [self]
        {
            engine::Log::Info("Failed to authenticate. StartGame with Local Storage");
            if (self)
                self->StartGame();
        });
}

void MainScene::ResolveConflicts()
{
    engine::Log::Info("Resolving Conflict");
    ShowInfo("Sync Data with Cloud...");
    engine::Ref<MainScene> self(this);
    PlayGamesManager::Instance()->Load(
        [self](const std::shared_ptr<PlayerData>& cloud)
        {
            if (self)
                self->UseCloudCopy(cloud);
        },
        [self]
        {
            engine::Log::Info("Failed to get cloud data, just pass conflict resolving.");
            if (self)
                self->MigrateNewDataAndStartGame();
        });
}

// Compares total play time to choose a copy. With 500 local and 300 in the cloud, the local
// profile is uploaded; with 500 and 800, the cloud copy replaces the local one and is saved; with
// 500 on both sides nothing is copied.
void MainScene::UseCloudCopy(const std::shared_ptr<PlayerData>& cloud)
{
    engine::Ref<MainScene> self(this);
    auto* services = PlayGamesManager::Instance();
    PlayerData& local = PlayerDataManager::SavedData();
    // A load can succeed and still bring no profile. This must be handled before the comparison
    // below dereferences cloud.
    if (!cloud)
    {
        engine::Log::Info("Saving Initialized Data into Cloud...");
        services->Save(
            local,
            [self]
            {
                engine::Log::Info("Upload Success");
                if (self)
                    self->StartGame();
            },
            [self]
            {
                engine::Log::Info("Upload Failed");
                if (self)
                    self->StartGame();
            });
        return;
    }
    engine::Log::Info("Total Play Time(Local): {}", local.totalPlayTime);
    engine::Log::Info("Total Play Time(Cloud): {}", cloud->totalPlayTime);
    if (cloud->totalPlayTime < local.totalPlayTime)
    {
        engine::Log::Info("Cloud Data is outdated, updating...");
        // The menu opens only when the upload has answered, and a failed upload leaves the local
        // profile in use.
        services->Save(
            local,
            [self]
            {
                engine::Log::Info("Sync Completed, start Game.");
                if (self)
                    self->MigrateNewDataAndStartGame();
            },
            [self]
            {
                engine::Log::Info("Failed to upload data to cloud.");
                if (self)
                    self->MigrateNewDataAndStartGame();
            });
    }
    else if (cloud->totalPlayTime > local.totalPlayTime)
    {
        engine::Log::Info("Local Data is outdated. Saving into local.");
        // Replaces the profile in memory first, because Save takes no argument and writes what the
        // manager holds.
        PlayerDataManager::SetSavedData(*cloud);
        PlayerDataManager::Instance()->Save();
        MigrateNewDataAndStartGame();
    }
    else
    {
        engine::Log::Info("No Conflict Found.");
        MigrateNewDataAndStartGame();
    }
}

void MainScene::MigrateNewDataAndStartGame()
{
    // Runs after the choice between the copies, so that the migration works on the profile that
    // was kept.
    PlayerDataManager::Instance()->Migrate();
    StartGame();
}

void MainScene::StartGame()
{
    if (startupAnimator)
        startupAnimator->SetTrigger("FadeOut");
    GlobalEventManager::Instance()->onGameReady->Invoke();
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    const bool languageSelected = store.HasKey("LanguageSelected");
    // The first run of the control settings stores "FireMode" before the menu starts, so the
    // choice is offered to a touch player until the screen itself records that it was made.
    const bool fireModeSelected = store.HasKey("FireMode") && (!engine::Input::IsTouchScreenPresent() ||
                                                               store.GetInt("FireModeSelected", 0) == 1);
    if (!languageSelected && languageSelectView)
        languageSelectView->Show();
    // Both choice screens are shown before the switch to the main screen, whose OnShow holds back
    // the tutorial question while the fire-mode screen is up.
    if (!fireModeSelected && fireModeSelectView)
        fireModeSelectView->Show();
    if (mainView)
        View::ViewManager::SwitchView(*mainView);
    m_Started = true;
}
