/*
 * Holds the run's profile in one process-wide record and moves it between memory and a file. Start
 * drives the normal path: it creates the file if needed, then Load replaces the record, Migrate
 * converts it and Save writes it back. The paths that replace the record go through SetSavedData,
 * so references to it stay good. Load also decides whether later saves may touch the file, through
 * m_Writable, which Save obeys. Failures to read or parse end in a new in-memory profile rather
 * than in an error for the caller.
 */
#include "profile/ProfileStore.h"

#include "foundation/GameSettings.h"

#include "foundation/Encryptor.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "profile/EquipmentNames.h"
#include "profile/ProfileMigration.h"
#include "profile/WeaponNames.h"

#include <algorithm>
#include <chrono>

namespace
{
/// The experience needed to leave level 0, which a new profile stores in `rexp`.

/// Taken when the game code is loaded: the default clock for the play time.
const std::chrono::steady_clock::time_point LoadedAt = std::chrono::steady_clock::now();

float SecondsSinceLoad()
{
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - LoadedAt).count();
}

std::string JoinLines(std::string text)
{
    // Also drops the line end that Save appends. JSON escapes line breaks inside strings, so plain
    // profile JSON keeps its values too.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

std::string Name(std::string_view name)
{
    return std::string(name);
}
} // namespace

ProfileStore::ProfileStore(std::filesystem::path filePath, Hooks hooks)
    : m_FilePath(std::move(filePath)), m_Hooks(std::move(hooks))
{
    // The two clocks get defaults because Save calls them unchecked; the other hooks may stay
    // empty and are tested before each call.
    if (!m_Hooks.secondsSinceStart)
        m_Hooks.secondsSinceStart = SecondsSinceLoad;
    if (!m_Hooks.now)
        m_Hooks.now = [] { return std::chrono::system_clock::now(); };
}

PlayerData& ProfileStore::SavedData()
{
    static PlayerData data;
    return data;
}

void ProfileStore::SetSavedData(PlayerData data)
{
    // Assigns into the existing object, so its address stays the same, but references to weapons,
    // upgrades or skills inside the old content must not be kept.
    SavedData() = std::move(data);
}

void ProfileStore::ResetSavedData()
{
    SavedData() = PlayerData();
}

void ProfileStore::Start(const std::function<void()>& registerReady)
{
    // The new profile must be written before Load, which reads it back from the file like any
    // other.
    if (!CheckSaveFileExists())
    {
        CreateNewSaveFile();
        Save();
    }
    Load();
    Migrate();
    // Comes after the migration so that whoever waits for readiness finds the current layout. An
    // exception from Migrate leaves Start before this point.
    if (registerReady)
        registerReady();
    Save();
}

bool ProfileStore::Save()
{
    // These fields change in memory even when no file is written. Saves at 60 s and 90 s after the
    // start add 150 s to the total.
    PlayerData& data = SavedData();
    // The whole time since start, not since the last save: stored profiles count it this way.
    data.totalPlayTime += static_cast<double>(m_Hooks.secondsSinceStart());
    data.lastUpdatedTime = PlayerData::SerializeDateTime(m_Hooks.now());
    if (!m_Writable)
    {
        engine::Log::Debug("Profile kept in memory only: {} is left as it is", m_FilePath.string());
        return false;
    }
    return engine::FileSystem::WriteAtomic(m_FilePath, Encryptor::Encrypt(engine::ToJson(data)) + "\n");
}

ProfileStore::LoadResult ProfileStore::Load()
{
    // Each Load starts afresh, so a later successful one allows saving again after an earlier
    // failure.
    m_Writable = true;
    const engine::FileSystem::ReadResult read = engine::FileSystem::ReadText(m_FilePath);
    LoadResult result = LoadResult::Loaded;
    if (read.status == engine::FileSystem::ReadResult::Status::Missing)
    {
        engine::Log::Warning("No profile file at {}; keeping the profile in memory", m_FilePath.string());
        // m_Writable stays true here, so the next Save creates the file.
        result = LoadResult::Missing;
    }
    else if (read.status == engine::FileSystem::ReadResult::Status::Failed)
    {
        engine::Log::Warning("Cannot read the profile {}: {}; playing on a new profile that is not saved, "
                             "and the file is left as it is",
                             m_FilePath.string(), read.error);
        // A failed read tells nothing about the content, which may be intact, so Save must not
        // replace it.
        m_Writable = false;
        CreateNewSaveFile();
        result = LoadResult::Unreadable;
    }
    else
    {
        const std::string text = JoinLines(read.text);
        std::string damage;
        try
        {
            std::string json;
            try
            {
                json = Encryptor::Decrypt(text);
            }
            catch (const engine::FormatError&)
            {
                // Not Base64: the profile's JSON itself, as an older copy may hold it.
                json = text;
                // Provisional: if the text is not valid JSON either, the parse below throws and
                // the result becomes Damaged.
                result = LoadResult::LoadedPlainJson;
            }
            // Parsed into a separate record, so a failure halfway leaves SavedData as it was.
            PlayerData data;
            engine::FromJson(json, data);
            SetSavedData(std::move(data));
        }
        catch (const engine::FormatError& e)
        {
            damage = e.what();
        }
        catch (const engine::CryptoError& e)
        {
            damage = e.what();
        }

        if (!damage.empty())
        {
            // Once the damaged file has its new name, the old path is free and Save may write
            // there without losing it.
            if (const auto movedTo = engine::FileSystem::MoveAside(m_FilePath, "damaged"))
                engine::Log::Warning(
                    "The profile {} cannot be read ({}); moved it to {} and started a new profile",
                    m_FilePath.string(), damage, movedTo->string());
            else
            {
                engine::Log::Warning("The profile {} cannot be read ({}) nor moved aside; playing on a new "
                                     "profile that is not saved",
                                     m_FilePath.string(), damage);
                m_Writable = false;
            }
            CreateNewSaveFile();
            result = LoadResult::Damaged;
        }
    }
    // Runs for every outcome, failures included. In Start this is before Migrate, so a hook that
    // reads the profile immediately sees the layout as loaded.
    if (m_Hooks.dataLoaded)
        m_Hooks.dataLoaded();
    return result;
}

bool ProfileStore::Migrate()
{
    const bool changed = ProfileMigration::Run(SavedData());
    engine::Log::Info("{}", engine::ToJson(SavedData(), engine::JsonStyle::Indented));
    if (changed)
    {
        // Saving first gives the cloud copy the new play time and time stamp; it is offered even
        // when the file was not written.
        Save();
        if (m_Hooks.saveToCloud)
            m_Hooks.saveToCloud(SavedData());
    }
    return changed;
}

bool ProfileStore::CheckSaveFileExists() const
{
    return engine::FileSystem::Exists(m_FilePath);
}

void ProfileStore::CreateNewSaveFile()
{
    PlayerData data;
    data.rexp = GameSettings::InitialRExp;
    data.equipment = GetInitialEquipment();
    // GetInitialEquipment leaves this slot unset, so it is filled here.
    data.equipment.medikit = Name(EquipmentNames::SurvivalMedikit);
    // The items without a cash price are owned from the start.
    data.equipment.ownedUtilities = {Name(WeaponNames::TranquilizerRifle)};
    data.equipment.ownedArmors = {Name(EquipmentNames::MilitaryArmor)};
    data.equipment.ownedAmmoBelts = {Name(EquipmentNames::MilitaryAmmoBelt)};
    data.equipment.ownedMobilityBoots = {Name(EquipmentNames::MilitaryBoots)};
    // A list that is not empty also keeps the migration from resetting the fitted medikit.
    data.equipment.ownedMedikits = {Name(EquipmentNames::SurvivalMedikit),
                                    Name(EquipmentNames::MilitaryMedikit)};
    // A new profile has no used-up grenades or utilities to convert.
    data.Migration_GrenadeAndUtilityPersist = true;
    // The migration takes empty weapons or skills as the sign of the old flag layout, so both are
    // filled here.
    data.weapons = CreateInitialWeapons();
    data.skills = CreateInitialSkillGroups();
    data.activeSkillIndex = 0;
    SetSavedData(std::move(data));
}

bool ProfileStore::RemoveSaveFile()
{
    return engine::FileSystem::Remove(m_FilePath);
}

std::optional<PlayerData::LocalTime> ProfileStore::GetLastUpdatedTime() const
{
    // Reads the stamp in memory, which Save sets even if the file is not written.
    const std::optional<std::string>& stamp = SavedData().lastUpdatedTime;
    if (!stamp)
        return std::nullopt;
    return PlayerData::ConvertSerializedDateTime(*stamp);
}

Equipment ProfileStore::GetInitialEquipment()
{
    // The migration also uses this to replace the whole equipment, owned lists included, when the
    // primary or secondary slot is unset.
    Equipment equipment;
    equipment.primaryWeapon = Name(WeaponNames::Colt9mmSMG);
    equipment.secondaryWeapon = Name(WeaponNames::M36);
    equipment.meleeWeapon = Name(WeaponNames::M9Knife);
    return equipment;
}

std::vector<Weapon> ProfileStore::CreateInitialWeapons()
{
    std::vector<Weapon> weapons;
    for (const std::string_view name : WeaponNames::ProfileWeapons())
        weapons.push_back(PlayerData::CreateWeapon(name));
    return weapons;
}

std::vector<SkillGroup> ProfileStore::CreateInitialSkillGroups()
{
    // All levels start at 0, so each loadout begins with its full points.
    return std::vector<SkillGroup>(4);
}
