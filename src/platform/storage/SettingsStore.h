#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine
{

/// The key-value store of the player's device choices (ints, floats and strings), kept as one
/// JSON object in a file. Changes stay in memory until an explicit Save, which writes the file
/// atomically.
class SettingsStore
{
public:
    /// The engine's store, one for the process.
    static SettingsStore& Instance();
    /// Empties the engine's store and forgets its file (engine shutdown, tests).
    static void ResetInstance();

    /// Uses `file` from now on and loads it (see Load).
    void Open(const std::filesystem::path& file);
    const std::filesystem::path& FilePath() const { return m_File; }

    /// The stored value, or `defaultValue` when the key is missing or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes every key to the file. A failure is logged as an error and keeps the old file;
    /// returns whether the file now holds the store.
    bool Save();

    /// Replaces the keys in memory with the file's. No file: empty. A damaged file is moved
    /// aside (with a warning naming the new name) and the store starts empty. A file that
    /// cannot be read is left alone and never written over in this run.
    void Load();

private:
    using Value = std::variant<int, float, std::string>;

    std::filesystem::path m_File;
    std::map<std::string, Value> m_Values;
    bool m_Writable = true;
};

} // namespace engine
