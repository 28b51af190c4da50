#pragma once

#include "platform/core/Component.h"
#include "profile/ProfileStore.h"

#include <memory>
#include <string>
#include <vector>

/// Kept-alive owner of the one profile of the run. At start it waits for the event hub, creates
/// the profile file when there is none, loads and migrates it, registers as ready and saves;
/// afterwards it saves on request. The file work itself is `ProfileStore`'s.
class PlayerDataManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "PlayerDataManager";
    static PlayerDataManager* Instance() { return m_Instance; }

    /// The profile weapon list: the 59 guns, launchers and melee weapons.
    std::vector<std::string> m_WeaponNames;
    static std::string filePath;

    static PlayerData& SavedData() { return ProfileStore::SavedData(); }
    static void SetSavedData(PlayerData data) { ProfileStore::SetSavedData(std::move(data)); }

    PlayerDataManager();

    void Save();
    void Load();
    void Migrate();
    void InvokeDataLoadedEventWithDelay();
    bool CheckSaveFileExists() const;
    void CreateNewSaveFile();
    void RemoveSaveFile();
    static Equipment GetInitialEquipment() { return ProfileStore::GetInitialEquipment(); }
    static std::vector<Weapon> CreateInitialWeapons() { return ProfileStore::CreateInitialWeapons(); }
    static std::vector<SkillGroup> CreateInitialSkillGroups()
    {
        return ProfileStore::CreateInitialSkillGroups();
    }

    ProfileStore* Store() { return m_Store.get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine CoStart();

    static PlayerDataManager* m_Instance;
    bool m_Kept = false;
    std::unique_ptr<ProfileStore> m_Store;
};
