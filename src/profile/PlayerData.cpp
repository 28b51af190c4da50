/*
 * Looks up and edits the weapons, upgrade slots, skill loadouts and abilities of the profile
 * record, builds default weapon records from a fixed table, and converts the save time to and from
 * text. Upgrade calls first find the weapon and then search its slots, so an unknown weapon throws
 * from GetWeapon whichever of them was called. Nothing is indexed: the lists are scanned from the
 * front. CreateWeapon only returns a record; adding it to the weapons list is up to the caller.
 */
#include "profile/PlayerData.h"

#include "platform/core/Errors.h"
#include "profile/UpgradeNames.h"
#include "profile/WeaponNames.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace
{
// One row of the default table. The names are views, so the text behind them must outlive the
// table.
struct DefaultWeapon
{
    std::string_view name;
    bool owned;
    std::vector<std::string_view> slots;
};

using W = WeaponNames;
using U = UpgradeNames;

/// The record of each profile weapon in a new profile: owned or not, and its slots in order.
/// The migration later turns withdrawn slots into their successors.
const std::vector<DefaultWeapon> DefaultWeapons = {
    {W::M36, true, {U::LongBarrel, U::FastFire}},
    {W::PPK, true, {U::Suppressor, U::ExMag}},
    {W::Glock17, false, {U::FastFire, U::ExMag}},
    {W::MP40, false, {U::Suppressor, U::HologramSight}},
    {W::M1911, false, {U::Compensator, U::HologramSight}},
    {W::DesertEagle, false, {U::Compensator, U::HologramSight}},
    {W::Judge, false, {U::HologramSight, U::LaserSight}},
    {W::M500, false, {U::LongBarrel, U::Damage}},
    {W::BugKillerMK1, true, {}},
    {W::USP, false, {U::HologramSight, U::Suppressor}},
    {W::Colt9mmSMG, true, {U::Grip, U::HologramSight}},
    {W::MP5K, false, {U::HologramSight, U::ExMag}},
    {W::M12, false, {U::Stock, U::HologramSight}},
    {W::MPX, false, {U::Stock, U::LongBarrel}},
    {W::Mac10, false, {U::Suppressor, U::Grip}},
    {W::Thompson, false, {U::HologramSight, U::ExMag}},
    {W::Vityaz, false, {U::HologramSight, U::Grip}},
    {W::P90, false, {U::Suppressor, U::HologramSight}},
    {W::KrissVector, false, {U::HologramSight, U::ExMag}},
    {W::Evo, false, {U::Grip, U::HologramSight}},
    {W::UMP45, false, {U::Grip, U::HologramSight}},
    {W::SG500, true, {U::IronSight, U::ExMag}},
    {W::M3, false, {U::Speedloader, U::ShellCarrier, U::ExMag}},
    {W::DblShotgun, false, {U::ShortBarrel, U::ShortStock}},
    {W::M4, false, {U::Speedloader, U::ShellCarrier, U::ExMag}},
    {W::Six12, false, {U::Grip, U::LongBarrel}},
    {W::Saiga12K, false, {U::FastFire, U::Grip, U::ExMag}},
    {W::AA12, false, {U::Body, U::ExMag}},
    {W::KSG, false, {U::ShellCarrier, U::HologramSight}},
    {W::AKS74U, true, {U::Stock, U::HologramSight}},
    {W::MK18, false, {U::HologramSight, U::Grip, U::Damage, U::ExMag}},
    {W::RecAR15, true, {}},
    {W::M16A4, false, {U::HologramSight, U::Grip, U::Damage, U::ExMag}},
    {W::G3, false, {U::HologramSight, U::ExMag, U::Grip}},
    {W::AKM, false, {U::Grip, U::HologramSight, U::Body}},
    {W::AN94, false, {U::HologramSight, U::ExMag, U::Damage}},
    {W::AK12, false, {U::Grip, U::HologramSight}},
    {W::MK18MOD1, false, {U::HologramSight, U::Grip}},
    {W::RDB, true, {U::ExMag, U::HologramSight}},
    {W::M1Carbine, false, {U::ExMag, U::HologramSight, U::FastFire}},
    {W::SVD, false, {U::Damage, U::FastFire, U::CheekPad, U::TelescopicScope}},
    {W::M14, false, {U::ExMag, U::HologramSight}},
    {W::HuntingRifle, true, {U::ExMag, U::TelescopicScope}},
    {W::Crossbow, false, {U::HologramSight}},
    {W::M24, false, {U::ExMag, U::HologramSight, U::TelescopicScope}},
    {W::AWM, false, {U::Muzzlebrake, U::TelescopicScope}},
    {W::GrenadePistol, true, {U::IronSight}},
    {W::STKGW, false, {U::ExplosiveDamage}},
    {W::M79, false, {U::ShortStock, U::ShortBarrel}},
    {W::M320, false, {U::IronSight, U::Stock}},
    {W::XM25, false, {U::ExplosiveDamage, U::TelescopicScope}},
    {W::M72, false, {U::ExplosiveDamage}},
    {W::RPG7, false, {U::ExplosiveDamage}},
    {W::M9Knife, true, {}},
    {W::ColdSteelBat, false, {}},
    {W::Sledgehammer, false, {}},
    {W::FireAxe, false, {}},
    {W::BallisticKnife, false, {}},
    {W::Warhammer, false, {}},
};

/// 0001-01-01 to 1970-01-01 in 100 ns ticks.
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
// Bit 63 is the sign bit of the signed form, so marked times are written as negative numbers.
constexpr std::uint64_t LocalTimeMark = std::uint64_t{1} << 63;
// Keeps bits 0 to 61, which drops the mark together with bit 62. Ticks up to the year 9999 stay
// below 2^62, so the mask does not cut them.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::string ToString(std::string_view text)
{
    return std::string(text);
}
} // namespace

Weapon& PlayerData::GetWeapon(std::string_view name)
{
    // The const overload does the search. Casting const away is valid because this overload is
    // only called on a non-const record.
    return const_cast<Weapon&>(static_cast<const PlayerData&>(*this).GetWeapon(name));
}

const Weapon& PlayerData::GetWeapon(std::string_view name) const
{
    for (const Weapon& weapon : weapons)
        if (weapon.WeaponName == name)
            return weapon;
    throw engine::Exception("Invalid Weapon Name: " + ToString(name));
}

// The look-up to use when a weapon may be absent, since it answers false where GetWeapon throws.
bool PlayerData::IsWeaponDataExists(std::string_view name) const
{
    return std::any_of(weapons.begin(), weapons.end(), [&](const Weapon& w) { return w.WeaponName == name; });
}

bool PlayerData::HasWeapon(std::string_view name) const
{
    // False means the record exists but is not owned; a name without a record throws.
    return GetWeapon(name).Owned;
}

bool PlayerData::IsUpgradeExists(std::string_view weapon, std::string_view upgrade) const
{
    const std::vector<WeaponUpgrade>& slots = GetWeapon(weapon).Upgrades;
    return std::any_of(slots.begin(), slots.end(), [&](const WeaponUpgrade& u) { return u.Name == upgrade; });
}

WeaponUpgrade& PlayerData::GetWeaponUpgrade(std::string_view weapon, std::string_view upgrade)
{
    return const_cast<WeaponUpgrade&>(
        static_cast<const PlayerData&>(*this).GetWeaponUpgrade(weapon, upgrade));
}

const WeaponUpgrade& PlayerData::GetWeaponUpgrade(std::string_view weapon, std::string_view upgrade) const
{
    for (const WeaponUpgrade& slot : GetWeapon(weapon).Upgrades)
        if (slot.Name == upgrade)
            return slot;
    throw engine::Exception("Invalid Weapon Upgrade: " + ToString(weapon) + "_" + ToString(upgrade));
}

bool PlayerData::HasUpgradeAttached(std::string_view weapon, std::string_view upgrade) const
{
    // Throws if the weapon or the slot is missing, so test with IsUpgradeExists first where a slot
    // is optional.
    return GetWeaponUpgrade(weapon, upgrade).Attached;
}

void PlayerData::CreateWeaponUpgradeIfNotExists(std::string_view weapon, std::string_view upgrade)
{
    // An existing slot keeps its state and place. A new one goes to the end, which may move the
    // list and invalidate references to the weapon's other slots.
    if (!IsUpgradeExists(weapon, upgrade))
        GetWeapon(weapon).Upgrades.push_back(CreateUpgrade(upgrade));
}

void PlayerData::DeleteUpgrade(std::string_view weapon, std::string_view upgrade)
{
    std::vector<WeaponUpgrade>& slots = GetWeapon(weapon).Upgrades;
    const auto found =
        std::find_if(slots.begin(), slots.end(), [&](const WeaponUpgrade& u) { return u.Name == upgrade; });
    // Erasing shifts the later slots forward, so their order is kept but references to them no
    // longer fit.
    if (found != slots.end())
        slots.erase(found);
}

void PlayerData::ReplaceUpgrade(std::string_view weapon, std::string_view oldName, std::string_view newName)
{
    // The old slot's state is not carried over. The new slot is added even if the old one was
    // absent, and left as it is if already there. Equal names delete the slot and recreate it at
    // the end with default values.
    DeleteUpgrade(weapon, oldName);
    CreateWeaponUpgradeIfNotExists(weapon, newName);
}

WeaponUpgrade PlayerData::CreateUpgrade(std::string_view name)
{
    WeaponUpgrade upgrade;
    // Only the name is set; the other fields keep the defaults of WeaponUpgrade.
    upgrade.Name = name;
    return upgrade;
}

Weapon PlayerData::CreateWeapon(std::string_view name)
{
    for (const DefaultWeapon& entry : DefaultWeapons)
    {
        // The first row with this name wins. M3, for example, gives a record not owned, with the
        // slots Speedloader, ShellCarrier and ExMag in that order.
        if (entry.name != name)
            continue;
        Weapon weapon;
        weapon.WeaponName = name;
        weapon.Owned = entry.owned;
        for (const std::string_view slot : entry.slots)
            weapon.Upgrades.push_back(CreateUpgrade(slot));
        return weapon;
    }
    throw engine::Exception("Invalid Weapon: " + ToString(name));
}

SkillGroup& PlayerData::GetActiveSkillGroup()
{
    // An empty list fails for every index, so a fresh record, with index 0 and no loadouts, throws
    // here until a loadout is added.
    if (activeSkillIndex < 0 || static_cast<std::size_t>(activeSkillIndex) >= skills.size())
        throw engine::ArgumentOutOfRange("activeSkillIndex " + std::to_string(activeSkillIndex) +
                                         " is outside the skill loadouts (" + std::to_string(skills.size()) +
                                         ")");
    return skills[static_cast<std::size_t>(activeSkillIndex)];
}

void PlayerData::AddAbility(Ability ability)
{
    // Duplicates are intended: buying the same ability twice stores two entries.
    abilities.push_back(ability);
}

void PlayerData::RemoveAbility(Ability ability)
{
    // Takes out one entry only, so after two purchases HasAbility still answers true. With no
    // entry, nothing happens.
    const auto found = std::find(abilities.begin(), abilities.end(), ability);
    if (found != abilities.end())
        abilities.erase(found);
}

bool PlayerData::HasAbility(Ability ability) const
{
    return std::find(abilities.begin(), abilities.end(), ability) != abilities.end();
}

std::string PlayerData::SerializeDateTime(LocalTime time)
{
    // Rounding down gives whole ticks and goes towards the earlier tick for times before 1970 too.
    // The offset then moves the zero point from 1970 to year 1.
    const std::int64_t ticks = std::chrono::floor<Ticks>(time.time_since_epoch()).count() + TicksAtUnixEpoch;
    // The OR needs bit 63 clear beforehand, which holds for times from year 1 on. 1970-01-01 has
    // 621355968000000000 ticks and is written as "-8602016068854775808".
    const auto marked = static_cast<std::uint64_t>(ticks) | LocalTimeMark;
    return std::to_string(static_cast<std::int64_t>(marked));
}

PlayerData::LocalTime PlayerData::ConvertSerializedDateTime(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end check is what rejects
    // "12x". A number too large for 64 bits sets the error; a leading space or plus sign is
    // refused as well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw engine::FormatError("Not a decimal 64-bit integer: " + ToString(text));
    // Going through the unsigned type brings the mark back to bit 63, where the mask removes it.
    // "-8602016068854775808" gives 621355968000000000, and subtracting the epoch leaves 0, which
    // is 1970-01-01. Text without the mark is accepted and read as the same instant.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & TicksMask);
    return LocalTime(std::chrono::duration_cast<LocalTime::duration>(Ticks(ticks - TicksAtUnixEpoch)));
}
