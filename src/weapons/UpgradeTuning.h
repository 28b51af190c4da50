#pragma once

#include <glm/glm.hpp>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The content's numbers for one upgrade of one weapon: values by field name, and where they
/// came from for messages ("content/weapons/M36.json: key 'upgrades.FastFire").
class UpgradeTuning
{
public:
    using Value = std::variant<double, int, bool, std::string, glm::vec3>;

    std::string source;
    std::map<std::string, Value, std::less<>> values;

    // Each copies the value of `key` into `field` when the tuning has one.
    void Take(std::string_view key, float& field) const;
    void Take(std::string_view key, int& field) const;
    void Take(std::string_view key, bool& field) const;
    void Take(std::string_view key, std::string& field) const;
    void Take(std::string_view key, glm::vec3& field) const;
    /// Raises a format error naming the first key that is not among `keys`.
    void CheckOnly(std::initializer_list<std::string_view> keys) const;
    /// A copy without that key (for an upgrade that takes it before its base class).
    UpgradeTuning Without(std::string_view key) const;

private:
    template <typename T>
    const T* Find(std::string_view key) const;
};
