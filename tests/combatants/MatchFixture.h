#pragma once

#include "../platform/ui/UiFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/GameSettingManager.h"
#include "foundation/LanguageManager.h"
#include "platform/storage/SettingsStore.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileStore.h"

/// A bare match scene with pointer routing and a canvas: a profile with one skill loadout held
/// by the store, and the kept-alive services that the player's managers wait for marked ready
/// without being built.
class MatchTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        PlayerData data;
        data.skills.resize(1);
        ProfileStore::SetSavedData(std::move(data));
    }
    void TearDown() override
    {
        UiTest::TearDown();
        ProfileStore::ResetSavedData();
        engine::SettingsStore::ResetInstance();
    }

    SkillGroup& Skills() { return PlayerDataManager::SavedData().skills[0]; }

    void MarkReady(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            DependencyController::SetLoaded(name, DependencyType::Global);
    }
    void ProfileAndLanguageReady()
    {
        MarkReady({PlayerDataManager::kClassName, LanguageManager::kClassName});
    }

    /// The real settings manager, with the camera sensitivity stored beforehand.
    GameSettingManager& Settings(float cameraSensitivity = 1)
    {
        auto& store = engine::SettingsStore::Instance();
        store.SetInt("GameSettingSet", 1);
        store.SetFloat("CameraSensitivity", cameraSensitivity);
        return Active().CreateObject("GameSettingManager").AddComponent<GameSettingManager>();
    }
};
