#pragma once

#include "profile/PlayerData.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

/// Keeps the one profile of the run and its file: one line, the Base64 text that Encryptor
/// makes of the profile's compact JSON, followed by a line end. It knows no scene objects: the
/// clock, the cloud copy and the loaded event come in as hooks, so that the kept-alive profile
/// service only waits for its dependencies, calls Start and forwards Save.
class ProfileStore
{
public:
    /// The file's name in the persistent data folder.
    static constexpr std::string_view FileName = "userdata";

    struct Hooks
    {
        /// Seconds since the application started (the platform's real-time clock). Default:
        /// a steady clock from the loading of the game code.
        std::function<float()> secondsSinceStart;
        /// The local time stamped on each save. Default: the system clock.
        std::function<PlayerData::LocalTime()> now;
        /// Offers the profile to the cloud copy after a migration that changed it.
        std::function<void(const PlayerData&)> saveToCloud;
        /// Called at the end of each Load (the service raises the loaded event 0.1 s later).
        std::function<void()> dataLoaded;
    };

    enum class LoadResult
    {
        Loaded,
        LoadedPlainJson, ///< the file held the profile's JSON itself; the next save enciphers it
        Missing,         ///< no file: the profile in memory is kept
        Damaged,         ///< moved aside; a new profile is in use
        Unreadable       ///< left alone and never written over; a new profile is in use
    };

    explicit ProfileStore(std::filesystem::path filePath, Hooks hooks = {});

    /// The profile of the run, shared by every subsystem; one per process. The reference stays
    /// valid for the whole run; SetSavedData replaces its content whole.
    static PlayerData& SavedData();
    static void SetSavedData(PlayerData data);
    /// Back to a fresh record (engine shutdown, tests).
    static void ResetSavedData();

    const std::filesystem::path& FilePath() const { return m_FilePath; }
    /// False once the file could not be read, or could not be moved aside when damaged: the run
    /// then goes on with a profile in memory and leaves the file as it is.
    bool IsWritable() const { return m_Writable; }

    /// The start-up: creates and writes a new profile when there is no file, loads the file,
    /// migrates, calls `registerReady` (the service registers in the readiness table there)
    /// and saves.
    void Start(const std::function<void()>& registerReady = {});

    /// Adds the whole time since the application started to totalPlayTime, stamps
    /// lastUpdatedTime and writes the file atomically. A failed write is logged as an error and
    /// keeps the old file; returns whether the file now holds the profile.
    bool Save();

    /// Reads the file (lines joined without separators), deciphers and parses it into a new
    /// SavedData. A file that cannot be deciphered or parsed (or holds a value of the wrong
    /// type) is moved aside with a warning naming the new name, and a new profile starts; one
    /// that holds plain profile JSON is read as it is.
    LoadResult Load();

    /// Brings SavedData into the current layout (ProfileMigration), writes its indented JSON to
    /// the log and, if anything changed, saves and offers the cloud copy. Returns whether
    /// anything changed.
    bool Migrate();

    bool CheckSaveFileExists() const;
    /// Makes the new profile SavedData; writes nothing.
    void CreateNewSaveFile();
    bool RemoveSaveFile();
    /// lastUpdatedTime read back; nothing before the first save.
    std::optional<PlayerData::LocalTime> GetLastUpdatedTime() const;

    /// Colt9mmSMG, M36 and M9Knife in the weapon slots, the other slots unset, the lists empty.
    static Equipment GetInitialEquipment();
    /// PlayerData::CreateWeapon of each profile weapon, in order.
    static std::vector<Weapon> CreateInitialWeapons();
    /// Four empty skill loadouts.
    static std::vector<SkillGroup> CreateInitialSkillGroups();

private:
    std::filesystem::path m_FilePath;
    Hooks m_Hooks;
    bool m_Writable = true;
};
