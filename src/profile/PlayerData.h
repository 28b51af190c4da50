#pragma once

#include "profile/Ability.h"
#include "profile/Equipment.h"
#include "profile/LegacyFields.h"
#include "profile/SkillGroup.h"
#include "profile/Weapon.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's whole progress, and also the profile file's format: the fields below are the
/// JSON keys, written in this order. The record has no version number; the migration
/// recognises older layouts by their values.
///
/// A fresh record has every number 0, every flag false, every string unset and every list
/// empty (the file has no "unset list": an empty one stands for it). References returned by
/// the look-ups live until the list that holds them changes.
class PlayerData
{
public:
    using LocalTime = std::chrono::system_clock::time_point;

    LegacyFields legacy; ///< the oldest layout's 174 fields, written first

    bool Migration_GrenadeAndUtilityPersist = false; ///< the one-time conversion of used-up items has run
    double totalPlayTime = 0.0;                      ///< seconds; each save adds the time since start
    std::optional<std::string> lastUpdatedTime;      ///< local time of the last save (SerializeDateTime)
    int spentCash = 0;                               ///< spent on weapons and upgrades
    int totalKills = 0;
    int cash = 0;
    int weaponsUpgraded = 0;
    int removeAds = 0; ///< stored and written; nothing reads it
    int tutorialPlayed = 0;
    int tutorialSkipped = 0;
    int exp = 0;  ///< experience towards the next level
    int rexp = 0; ///< stored and written; nothing reads it
    int level = 0;
    bool item_doubleExp = false;
    Equipment equipment;
    std::vector<Weapon> weapons; ///< one record per profile weapon, in creation order
    int activeSkillIndex = 0;    ///< index into skills of the loadout in use
    std::vector<SkillGroup> skills;
    bool unlocked2ndSkillGroup = false;
    bool unlocked3rdSkillGroup = false;
    bool unlocked4thSkillGroup = false;
    std::vector<Ability> abilities; ///< bought and not yet used; one entry per purchase
    int killsRevolver = 0;
    int killsPistol = 0;
    int killsSMG = 0;
    int killsShotgun = 0;
    int killsRifle = 0;
    int killsDMR = 0;
    int killsSniperRifle = 0;
    int killsExplosive = 0;
    int killsSentry = 0;
    int killsMobileSentry = 0;
    int killsMelee = 0;
    int killsBrute = 0;
    int killsBomber = 0;
    int killsSWAT = 0;
    int killsHunter = 0;
    int killsCommando = 0;

    // Look-ups compare names exactly and take the first match. Failures raise engine::Exception
    // with the messages given.

    /// No record: "Invalid Weapon Name: " + name.
    Weapon& GetWeapon(std::string_view name);
    const Weapon& GetWeapon(std::string_view name) const;
    bool IsWeaponDataExists(std::string_view name) const;
    bool HasWeapon(std::string_view name) const;
    /// The weapon must exist.
    bool IsUpgradeExists(std::string_view weapon, std::string_view upgrade) const;
    /// No slot: "Invalid Weapon Upgrade: " + weapon + "_" + upgrade.
    WeaponUpgrade& GetWeaponUpgrade(std::string_view weapon, std::string_view upgrade);
    const WeaponUpgrade& GetWeaponUpgrade(std::string_view weapon, std::string_view upgrade) const;
    bool HasUpgradeAttached(std::string_view weapon, std::string_view upgrade) const;
    void CreateWeaponUpgradeIfNotExists(std::string_view weapon, std::string_view upgrade);
    /// Removes the first slot of that name; none: nothing happens.
    void DeleteUpgrade(std::string_view weapon, std::string_view upgrade);
    /// Deletes the old slot and adds the new one, not bought.
    void ReplaceUpgrade(std::string_view weapon, std::string_view oldName, std::string_view newName);

    static WeaponUpgrade CreateUpgrade(std::string_view name);
    /// The default record of a profile weapon: its ownership in a new profile and its slots.
    /// A name outside the profile weapon list: "Invalid Weapon: " + name.
    static Weapon CreateWeapon(std::string_view name);

    /// The loadout at activeSkillIndex; outside the list: engine::ArgumentOutOfRange.
    SkillGroup& GetActiveSkillGroup();

    void AddAbility(Ability ability);
    void RemoveAbility(Ability ability);
    bool HasAbility(Ability ability) const;

    /// The decimal text of the time's 64-bit form: the instant in 100 ns ticks since
    /// 0001-01-01 00:00:00 UTC, with bit 63 set as the mark of a local time.
    static std::string SerializeDateTime(LocalTime time);
    /// The reverse; text that is not a decimal 64-bit integer raises engine::FormatError.
    static LocalTime ConvertSerializedDateTime(std::string_view text);

    template <class M>
    void Map(M& m)
    {
        legacy.Map(m);
        m.Field("Migration_GrenadeAndUtilityPersist", Migration_GrenadeAndUtilityPersist);
        m.Field("totalPlayTime", totalPlayTime);
        m.Field("lastUpdatedTime", lastUpdatedTime);
        m.Field("spentCash", spentCash);
        m.Field("totalKills", totalKills);
        m.Field("cash", cash);
        m.Field("weaponsUpgraded", weaponsUpgraded);
        m.Field("removeAds", removeAds);
        m.Field("tutorialPlayed", tutorialPlayed);
        m.Field("tutorialSkipped", tutorialSkipped);
        m.Field("exp", exp);
        m.Field("rexp", rexp);
        m.Field("level", level);
        m.Field("item_doubleExp", item_doubleExp);
        m.Field("equipment", equipment);
        m.Field("weapons", weapons);
        m.Field("activeSkillIndex", activeSkillIndex);
        m.Field("skills", skills);
        m.Field("unlocked2ndSkillGroup", unlocked2ndSkillGroup);
        m.Field("unlocked3rdSkillGroup", unlocked3rdSkillGroup);
        m.Field("unlocked4thSkillGroup", unlocked4thSkillGroup);
        m.Field("abilities", abilities);
        m.Field("killsRevolver", killsRevolver);
        m.Field("killsPistol", killsPistol);
        m.Field("killsSMG", killsSMG);
        m.Field("killsShotgun", killsShotgun);
        m.Field("killsRifle", killsRifle);
        m.Field("killsDMR", killsDMR);
        m.Field("killsSniperRifle", killsSniperRifle);
        m.Field("killsExplosive", killsExplosive);
        m.Field("killsSentry", killsSentry);
        m.Field("killsMobileSentry", killsMobileSentry);
        m.Field("killsMelee", killsMelee);
        m.Field("killsBrute", killsBrute);
        m.Field("killsBomber", killsBomber);
        m.Field("killsSWAT", killsSWAT);
        m.Field("killsHunter", killsHunter);
        m.Field("killsCommando", killsCommando);
    }
};
