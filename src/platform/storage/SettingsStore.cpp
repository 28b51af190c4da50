#include "platform/storage/SettingsStore.h"

#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace engine
{

using Json = nlohmann::ordered_json;

namespace
{
template <class T>
T Get(const std::map<std::string, std::variant<int, float, std::string>>& values, const std::string& key,
      const T& defaultValue)
{
    const auto found = values.find(key);
    if (found == values.end())
        return defaultValue;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    return defaultValue;
}
} // namespace

SettingsStore& SettingsStore::Instance()
{
    static SettingsStore store;
    return store;
}

void SettingsStore::ResetInstance()
{
    Instance() = SettingsStore();
}

void SettingsStore::Open(const std::filesystem::path& file)
{
    m_File = file;
    Load();
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const
{
    return Get(m_Values, key, defaultValue);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const
{
    return Get(m_Values, key, defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    return Get(m_Values, key, defaultValue);
}

void SettingsStore::SetInt(const std::string& key, int value)
{
    m_Values[key] = value;
}

void SettingsStore::SetFloat(const std::string& key, float value)
{
    m_Values[key] = value;
}

void SettingsStore::SetString(const std::string& key, const std::string& value)
{
    m_Values[key] = value;
}

bool SettingsStore::HasKey(const std::string& key) const
{
    return m_Values.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key)
{
    m_Values.erase(key);
}

void SettingsStore::DeleteAll()
{
    m_Values.clear();
}

bool SettingsStore::Save()
{
    if (m_File.empty())
    {
        Log::Error("Settings not saved: the store has no file");
        return false;
    }
    if (!m_Writable)
    {
        Log::Error("Settings not saved: {} could not be read at start and is left as it is", m_File.string());
        return false;
    }
    Json object = Json::object();
    for (const auto& [key, value] : m_Values)
    {
        if (const int* number = std::get_if<int>(&value))
            object[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            // The shortest text that reads back as the same float; always with a point or an
            // exponent, so that it reads back as a float and not as an int.
            object[key] = std::strtod(fmt::format("{}", *real).c_str(), nullptr);
        else
            object[key] = std::get<std::string>(value);
    }
    return FileSystem::WriteAtomic(m_File, object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void SettingsStore::Load()
{
    m_Values.clear();
    m_Writable = true;
    const FileSystem::ReadResult read = FileSystem::ReadText(m_File);
    if (read.status == FileSystem::ReadResult::Status::Missing)
        return;
    if (read.status == FileSystem::ReadResult::Status::Failed)
    {
        Log::Warning("Cannot read the settings {}: {}; using defaults and leaving the file as it is",
                     m_File.string(), read.error);
        m_Writable = false;
        return;
    }

    std::map<std::string, Value> values;
    std::string damage;
    try
    {
        const Json document = Json::parse(read.text);
        if (!document.is_object())
            damage = "not a JSON object";
        for (auto it = document.begin(); damage.empty() && it != document.end(); ++it)
        {
            const Json& value = it.value();
            if (value.is_number_float())
            {
                const double real = value.get<double>();
                if (std::abs(real) > std::numeric_limits<float>::max())
                    damage = fmt::format("key '{}' is out of range", it.key());
                else
                    values[it.key()] = static_cast<float>(real);
            }
            else if (value.is_number_integer())
            {
                const bool fits = value.is_number_unsigned()
                                      ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                      : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                            value.get<std::int64_t>() <= std::numeric_limits<int>::max();
                if (!fits)
                    damage = fmt::format("key '{}' is out of range", it.key());
                else
                    values[it.key()] = value.get<int>();
            }
            else if (value.is_string())
                values[it.key()] = value.get<std::string>();
            else
                damage = fmt::format("key '{}' is not an int, a float or a string", it.key());
        }
    }
    catch (const Json::exception& e) // malformed, or a number beyond a double's range
    {
        damage = e.what();
    }

    if (damage.empty())
    {
        m_Values = std::move(values);
        return;
    }
    if (const auto movedTo = FileSystem::MoveAside(m_File, "damaged"))
        Log::Warning("The settings {} are damaged ({}); moved them to {} and started with defaults",
                     m_File.string(), damage, movedTo->string());
    else
    {
        // It could not be moved; keep it rather than write over it.
        Log::Warning("The settings {} are damaged ({}); using defaults", m_File.string(), damage);
        m_Writable = false;
    }
}

} // namespace engine
