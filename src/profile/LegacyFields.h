#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

/// The first 174 int fields of the profile: the layout of the oldest profiles, kept so that such
/// files still load. Only the migration reads them. In order: 47 weapon flags named after the
/// weapon (1 = owned), 95 upgrade flags named weapon + "_" + upgrade (1 = bought and fitted),
/// "skillpoints", "spentSkillpoints", and 30 skill levels named "Skill_" + the skill.
class LegacyFields
{
public:
    static constexpr std::size_t WeaponFlagCount = 47;
    static constexpr std::size_t UpgradeFlagCount = 95;
    static constexpr std::size_t Count = 174;

    /// The field names, in the order in which they are written.
    static std::span<const std::string_view, Count> Names();
    static std::span<const std::string_view> WeaponFlags() { return Names().first(WeaponFlagCount); }
    static std::span<const std::string_view> UpgradeFlags()
    {
        return Names().subspan(WeaponFlagCount, UpgradeFlagCount);
    }

    /// The field of that name; a name outside the list raises engine::Exception.
    int& operator[](std::string_view name);
    int operator[](std::string_view name) const;

    /// Whether the flag counts as set: it equals 1.
    bool IsSet(std::string_view name) const { return (*this)[name] == 1; }

    template <class M>
    void Map(M& m)
    {
        for (std::size_t i = 0; i < Count; ++i)
            m.Field(Names()[i], m_Values[i]);
    }

private:
    static std::size_t IndexOf(std::string_view name);

    std::array<int, Count> m_Values{};
};
