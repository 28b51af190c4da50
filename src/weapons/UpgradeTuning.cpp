/*
 * Copies an upgrade's numbers from a table of typed values into its caller's fields. Each Take
 * goes through Find, so a missing key leaves the field as it was, while a value of another type
 * raises a format error. CheckOnly rejects keys outside the caller's list.
 */
#include "weapons/UpgradeTuning.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

template <typename T>
const T* UpgradeTuning::Find(std::string_view key) const
{
    auto found = values.find(key);
    if (found == values.end())
        return nullptr;
    // The stored type must match exactly, with no conversion between numbers: an int 3 taken into
    // a float field is looked up as a double here and throws.
    const T* value = std::get_if<T>(&found->second);
    if (!value)
        throw engine::FormatError(fmt::format("{}.{}': holds a value of another kind", source, key));
    return value;
}

void UpgradeTuning::Take(std::string_view key, float& field) const
{
    if (const double* value = Find<double>(key))
        field = static_cast<float>(*value);
}

void UpgradeTuning::Take(std::string_view key, int& field) const
{
    if (const int* value = Find<int>(key))
        field = *value;
}

void UpgradeTuning::Take(std::string_view key, bool& field) const
{
    if (const bool* value = Find<bool>(key))
        field = *value;
}

void UpgradeTuning::Take(std::string_view key, std::string& field) const
{
    if (const std::string* value = Find<std::string>(key))
        field = *value;
}

void UpgradeTuning::Take(std::string_view key, glm::vec3& field) const
{
    if (const glm::vec3* value = Find<glm::vec3>(key))
        field = *value;
}

void UpgradeTuning::CheckOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : values)
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw engine::FormatError(fmt::format("{}.{}': this upgrade has no such number", source, key));
}

UpgradeTuning UpgradeTuning::Without(std::string_view key) const
{
    UpgradeTuning copy = *this;
    // An absent key is no error: the copy then simply equals the original, which stays untouched
    // either way.
    if (auto found = copy.values.find(key); found != copy.values.end())
        copy.values.erase(found);
    return copy;
}
