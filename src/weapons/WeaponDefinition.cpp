/*
 * Reads weapon definitions from JSON and writes them onto weapon components. Load follows the
 * chain of inherited files from the weapon up to its most basic family, then applies them in
 * reverse so that each file overrides only the keys it sets. Optional fields carry the difference
 * between an absent key and a zero through the whole process. Each merged step is checked, and a
 * fault is thrown as a FormatError that names the file and mostly the key too. ApplyTo then copies
 * the result to a weapon and hands the upgrade values to the upgrades it carries.
 */
#include "weapons/WeaponDefinition.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "weapons/BallisticKnife.h"
#include "weapons/GrenadeLauncherWeapon.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/RocketLauncherWeapon.h"
#include "weapons/UpgradeBase.h"
#include "weapons/Warhammer.h"
#include "weapons/WeaponBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace
{
using engine::FormatError;
using TessarokGame::Weapon::WeaponFireType;
using TessarokGame::Weapon::WeaponType;

// Pairs the spelling in the files with the enum value. An enum value without an entry can't be
// chosen from a file.
template <typename E, std::size_t N>
using NameTable = std::array<std::pair<const char*, E>, N>;

// The size must match the number of entries. Too many fail to compile, but too few leave an entry
// with a null name, which Enum would then compare with the text.
constexpr NameTable<WeaponType, 12> kWeaponTypes = {{{"Pistol", WeaponType::Pistol},
                                                     {"Revolver", WeaponType::Revolver},
                                                     {"SMG", WeaponType::SMG},
                                                     {"Shotgun", WeaponType::Shotgun},
                                                     {"Rifle", WeaponType::Rifle},
                                                     {"DMR", WeaponType::DMR},
                                                     {"SniperRifle", WeaponType::SniperRifle},
                                                     {"Explosive", WeaponType::Explosive},
                                                     {"GrenadeLauncher", WeaponType::GrenadeLauncher},
                                                     {"RocketLauncher", WeaponType::RocketLauncher},
                                                     {"Equipments", WeaponType::Equipments},
                                                     {"Melee", WeaponType::Melee}}};
constexpr NameTable<DamageType, 12> kDamageTypes = {
    {{"Unknown", DamageType::Unknown},
     {"BallisticPistol", DamageType::BallisticPistol},
     {"BallisticRevolver", DamageType::BallisticRevolver},
     {"BallisticSMG", DamageType::BallisticSMG},
     {"BallisticShotgun", DamageType::BallisticShotgun},
     {"BallisticAssaultRifle", DamageType::BallisticAssaultRifle},
     {"BallisticDMR", DamageType::BallisticDMR},
     {"BallisticSniperRifle", DamageType::BallisticSniperRifle},
     {"BallisticShell", DamageType::BallisticShell},
     {"Explosives", DamageType::Explosives},
     {"Bludgeon", DamageType::Bludgeon},
     {"Slashing", DamageType::Slashing}}};
constexpr NameTable<WeaponFireType, 3> kFireTypes = {{{"SemiAuto", WeaponFireType::SemiAuto},
                                                      {"FullAuto", WeaponFireType::FullAuto},
                                                      {"Burst", WeaponFireType::Burst}}};
constexpr NameTable<Crosshair, 2> kCrosshairs = {
    {{"Cross", Crosshair::Cross}, {"Circle", Crosshair::Circle}}};
constexpr NameTable<GrenadeType, 3> kGrenadeTypes = {{{"Grenade40mm", GrenadeType::Grenade40mm},
                                                      {"Grenade20mm", GrenadeType::Grenade20mm},
                                                      {"GrenadeSTKGW", GrenadeType::GrenadeSTKGW}}};
constexpr NameTable<RocketType, 3> kRocketTypes = {{{"M72", RocketType::M72},
                                                    {"RPG7_ORIGINAL", RocketType::RPG7_ORIGINAL},
                                                    {"RPG7_TANDOM", RocketType::RPG7_TANDOM}}};
// Case names overlap with weapon type names, such as Pistol and Rifle, but the two keys are looked
// up in separate tables and don't affect each other.
constexpr NameTable<CaseType, 4> kCaseTypes = {{{"Pistol", CaseType::Pistol},
                                                {"Rifle", CaseType::Rifle},
                                                {"Shell", CaseType::Shell},
                                                {"XM25Grenade", CaseType::XM25Grenade}}};

/// The names an upgrade may be tuned under.
constexpr std::array<const char*, 20> kUpgradeNames = {
    "Body",        "CheekPad",       "Compensator",   "Damage",     "ExMag",       "ExplosiveDamage",
    "FastFire",    "Grip",           "HologramSight", "IronSight",  "LaserSight",  "LongBarrel",
    "Muzzlebrake", "ShellCarrier",   "ShortBarrel",   "ShortStock", "Speedloader", "Stock",
    "Suppressor",  "TelescopicScope"};

/// One upgrade's numbers as written; every field an upgrade class may take.
struct TuningFile
{
    // Optional, so that an upgrade set to 0 can be told from one not mentioned; only values that
    // are set reach the bag.
    std::optional<double> additionalAccuracy, reducingRecoil, additionalDamage, additionalExplosionDamage,
        fireRate, damageReduction, additionalReloadSpeed, lossAccuracy, additionalRecoil, zoomAmount,
        additionalProjectileSpeed;
    std::optional<int> additionalBullets;
    std::optional<bool> removeOriginalBody, overrideIronSightOffset, overrideDrawAnimation,
        overrideFireAnimation, overrideReloadAnimation, overrideSprintAnimation, overrideAnimations;
    std::optional<std::string> overrideAnimationSuffix;
    // Kept as plain lists so that a wrong length can be reported with its key instead of being cut
    // or padded.
    std::optional<std::vector<float>> newIronSightOffset, newIronSightAngleOffset;

    // The single list of keys, walked by three kinds of visitor: the JSON reader fills the fields,
    // KeyList collects the names and TuningBag copies the values. A new field needs its line here,
    // or its key is refused as unknown.
    template <class M>
    void Map(M& m)
    {
        m.Field("additionalAccuracy", additionalAccuracy);
        m.Field("reducingRecoil", reducingRecoil);
        m.Field("additionalDamage", additionalDamage);
        m.Field("additionalExplosionDamage", additionalExplosionDamage);
        m.Field("fireRate", fireRate);
        m.Field("damageReduction", damageReduction);
        m.Field("additionalReloadSpeed", additionalReloadSpeed);
        m.Field("lossAccuracy", lossAccuracy);
        m.Field("additionalRecoil", additionalRecoil);
        m.Field("zoomAmount", zoomAmount);
        m.Field("additionalProjectileSpeed", additionalProjectileSpeed);
        m.Field("additionalBullets", additionalBullets);
        m.Field("removeOriginalBody", removeOriginalBody);
        m.Field("overrideIronSightOffset", overrideIronSightOffset);
        m.Field("overrideDrawAnimation", overrideDrawAnimation);
        m.Field("overrideFireAnimation", overrideFireAnimation);
        m.Field("overrideReloadAnimation", overrideReloadAnimation);
        m.Field("overrideSprintAnimation", overrideSprintAnimation);
        m.Field("overrideAnimations", overrideAnimations);
        m.Field("overrideAnimationSuffix", overrideAnimationSuffix);
        m.Field("newIronSightOffset", newIronSightOffset);
        m.Field("newIronSightAngleOffset", newIronSightAngleOffset);
    }
};

/// One weapon or family file as written: every key optional.
struct DefinitionFile
{
    // Enum values stay text at this stage, so that a misspelt name can be quoted in the message
    // with its file and key.
    std::optional<std::string> inherits, weaponType, damageType, fireType, crosshair, caseType,
        projectileName, grenadeType, rocketType;
    std::optional<double> projectilePower, projectileExplosionDamage, explosiveRadius, projectileDamage,
        projectileRange, explosionDamage, explosionRadius;
    std::optional<double> damage, damageMultiplierClose, damageMultiplierMiddle, damageMultiplierLong,
        fireRate, burstFireRate, range, spread, recoil, ammoCostPerBullet, autoFireRange, ironSightSpeed,
        zoomAmount, scopedTime, casingRandomPushForceMin, casingRandomPushForceMax;
    std::optional<int> burstFireCount, pellets, penetrationCount, ammoPerClip, maxAmmo, pickupAmmo;
    std::optional<bool> useAmmo, supportAutoFire, canAim, useScopeTexture;
    // Each vector must hold three numbers, which Vec3 checks when the file is merged.
    std::optional<std::vector<float>> ironSightOffset, ironSightAngleOffset, casingSpawnVelocity;
    std::optional<std::vector<std::string>> fireAnimations;

    // Serves both the JSON reader and the key check in Load. The object of upgrades is missing on
    // purpose: its keys are upgrade names, and Load walks through them itself.
    template <class M>
    void Map(M& m)
    {
        // Used only while the chain is built. It is listed here so that the key check accepts it.
        m.Field("inherits", inherits);
        m.Field("weaponType", weaponType);
        m.Field("damageType", damageType);
        m.Field("fireType", fireType);
        m.Field("crosshair", crosshair);
        m.Field("caseType", caseType);
        m.Field("damage", damage);
        m.Field("damageMultiplierClose", damageMultiplierClose);
        m.Field("damageMultiplierMiddle", damageMultiplierMiddle);
        m.Field("damageMultiplierLong", damageMultiplierLong);
        m.Field("fireRate", fireRate);
        m.Field("burstFireCount", burstFireCount);
        m.Field("burstFireRate", burstFireRate);
        m.Field("range", range);
        m.Field("pellets", pellets);
        m.Field("spread", spread);
        m.Field("recoil", recoil);
        m.Field("penetrationCount", penetrationCount);
        m.Field("useAmmo", useAmmo);
        m.Field("ammoPerClip", ammoPerClip);
        m.Field("maxAmmo", maxAmmo);
        m.Field("ammoCostPerBullet", ammoCostPerBullet);
        m.Field("pickupAmmo", pickupAmmo);
        m.Field("supportAutoFire", supportAutoFire);
        m.Field("autoFireRange", autoFireRange);
        m.Field("canAim", canAim);
        m.Field("ironSightOffset", ironSightOffset);
        m.Field("ironSightAngleOffset", ironSightAngleOffset);
        m.Field("ironSightSpeed", ironSightSpeed);
        m.Field("useScopeTexture", useScopeTexture);
        m.Field("zoomAmount", zoomAmount);
        m.Field("scopedTime", scopedTime);
        m.Field("casingSpawnVelocity", casingSpawnVelocity);
        m.Field("casingRandomPushForceMin", casingRandomPushForceMin);
        m.Field("casingRandomPushForceMax", casingRandomPushForceMax);
        m.Field("fireAnimations", fireAnimations);
        m.Field("projectileName", projectileName);
        m.Field("projectilePower", projectilePower);
        m.Field("projectileExplosionDamage", projectileExplosionDamage);
        m.Field("explosiveRadius", explosiveRadius);
        m.Field("grenadeType", grenadeType);
        m.Field("rocketType", rocketType);
        m.Field("projectileDamage", projectileDamage);
        m.Field("projectileRange", projectileRange);
        m.Field("explosionDamage", explosionDamage);
        m.Field("explosionRadius", explosionRadius);
    }
};

/// The keys a record names, for telling unknown keys apart.
struct KeyList
{
    std::vector<std::string> keys;
    // Takes a field of whatever type and ignores its value, so a record can be asked for its keys
    // without being filled.
    template <class T>
    void Field(std::string_view key, T&)
    {
        keys.emplace_back(key);
    }
};

// Puts file and key into a fixed form, for example: weapons/rifle.json: key 'damage': must not be
// negative. It never returns, so callers need no path for continuing after it.
[[noreturn]] void Fault(const std::string& file, std::string_view key, std::string_view what)
{
    throw FormatError(fmt::format("{}: key '{}': {}", file, key, what));
}

/// Raises a fault for the first key of the object entered last that `R` does not name.
template <class R>
void CheckKeys(const engine::JsonReader& reader, const std::string& file, const std::string& prefix)
{
    // An empty record is enough, since Map passes each key whatever the values are.
    KeyList known;
    R record;
    record.Map(known);
    for (const std::string& key : reader.Keys())
        if (std::find(known.keys.begin(), known.keys.end(), key) == known.keys.end())
            Fault(file, prefix + key, "unknown key");
}

// An absent key leaves out as it was, which keeps the inherited value. A key with a name not in
// the table is a fault and doesn't fall back to it. The match is exact, including upper and lower
// case.
template <typename E, std::size_t N>
void Enum(const NameTable<E, N>& table, const std::optional<std::string>& text, E& out,
          const std::string& file, std::string_view key)
{
    if (!text)
        return;
    for (const auto& [name, value] : table)
        if (*text == name)
        {
            out = value;
            return;
        }
    Fault(file, key, fmt::format("'{}' is not a known name", *text));
}

// Replaces all three components or none: a file can't change only y and inherit the rest. Two or
// four numbers are a fault.
void Vec3(const std::optional<std::vector<float>>& list, glm::vec3& out, const std::string& file,
          std::string_view key)
{
    if (!list)
        return;
    if (list->size() != 3)
        Fault(file, key, "must hold three numbers");
    out = {(*list)[0], (*list)[1], (*list)[2]};
}

// The basis of inheritance for plain values: an absent key changes nothing, a key that is present
// wins even with 0 or false. The cast narrows the double from the file to the type of the member.
template <typename T, typename S>
void Set(const std::optional<S>& value, T& out)
{
    if (value)
        out = static_cast<T>(*value);
}

/// Copies the fields that are set into the bag of values.
struct TuningBag
{
    // The bag refers to the tuning and the file name it was given, so it must not outlive them.
    UpgradeTuning& tuning;
    const std::string& file;
    std::string prefix;
    template <class T>
    void Field(std::string_view key, std::optional<T>& value)
    {
        if (!value)
            return;
        // Decided at compile time for each field type. Lists are checked and stored as a vector of
        // three, while the other types are stored as read.
        if constexpr (std::is_same_v<T, std::vector<float>>)
        {
            glm::vec3 v{0};
            Vec3(value, v, file, fmt::format("{}.{}", prefix, key));
            // Assigning by key merges the files of a chain. If a family sets additionalDamage to 5
            // and fireRate, and the weapon sets additionalDamage to 8, the bag ends with 8 and the
            // family's fireRate.
            tuning.values[std::string(key)] = v;
        }
        else
            tuning.values[std::string(key)] = *value;
    }
};

// The condition states what must hold, so the fault is raised when it is false.
void Check(bool ok, const std::string& file, std::string_view key, std::string_view what)
{
    if (!ok)
        Fault(file, key, what);
}

// Stops at the first broken rule. It checks every listed field whatever the weapon type, including
// projectile values on a pistol, so the defaults of WeaponDefinition must satisfy these rules too.
void Validate(const WeaponDefinition& d, const std::string& file)
{
    Check(d.damage >= 0, file, "damage", "must not be negative");
    Check(d.damageMultiplierClose >= 0, file, "damageMultiplierClose", "must not be negative");
    Check(d.damageMultiplierMiddle >= 0, file, "damageMultiplierMiddle", "must not be negative");
    Check(d.damageMultiplierLong >= 0, file, "damageMultiplierLong", "must not be negative");
    // This is a time and not a frequency: 0.1 means ten shots a second, and a larger value fires
    // more slowly.
    Check(d.fireRate > 0, file, "fireRate", "must be above 0 (seconds between shots)");
    Check(d.burstFireCount >= 1, file, "burstFireCount", "must be at least 1");
    Check(d.burstFireRate > 0, file, "burstFireRate",
          "must be above 0 (seconds between the rounds of a burst)");
    Check(d.range > 0, file, "range", "must be above 0");
    // HitDetection traces one ray per pellet, so even a weapon firing single bullets needs 1 here.
    Check(d.pellets >= 1, file, "pellets", "must be at least 1");
    // The spread is used as a mix factor between straight ahead and a random direction, which
    // gives it these limits.
    Check(d.spread >= 0 && d.spread <= 1, file, "spread", "must lie in 0..1");
    Check(d.recoil >= 0, file, "recoil", "must not be negative");
    // Zero is valid and means that a ray ends at its first target, because HitDetection allows one
    // more than this count.
    Check(d.penetrationCount >= 0, file, "penetrationCount", "must not be negative");
    Check(d.ammoPerClip >= 1, file, "ammoPerClip", "must be at least 1");
    Check(d.maxAmmo >= 0, file, "maxAmmo", "must not be negative");
    Check(d.ammoCostPerBullet >= 0, file, "ammoCostPerBullet", "must not be negative");
    Check(d.pickupAmmo >= 0, file, "pickupAmmo", "must not be negative");
    Check(d.autoFireRange > 0, file, "autoFireRange", "must be above 0");
    Check(d.ironSightSpeed > 0, file, "ironSightSpeed", "must be above 0");
    Check(d.zoomAmount >= 1, file, "zoomAmount", "must be at least 1");
    Check(d.scopedTime >= 0, file, "scopedTime", "must not be negative");
    // The two are the ends of the random push in EjectCasing. Equal values are allowed and give a
    // fixed push.
    Check(d.casingRandomPushForceMin <= d.casingRandomPushForceMax, file, "casingRandomPushForceMin",
          "must not exceed casingRandomPushForceMax");
    // Guards against a file that sets an empty list, since that replaces the inherited one.
    Check(!d.fireAnimations.empty(), file, "fireAnimations", "must name at least one state");
    Check(d.projectilePower > 0, file, "projectilePower", "must be above 0");
    Check(d.projectileExplosionDamage >= 0, file, "projectileExplosionDamage", "must not be negative");
    Check(d.explosiveRadius > 0, file, "explosiveRadius", "must be above 0");
    Check(d.projectileDamage >= 0, file, "projectileDamage", "must not be negative");
    Check(d.projectileRange > 0, file, "projectileRange", "must be above 0");
    Check(d.explosionDamage >= 0, file, "explosionDamage", "must not be negative");
    Check(d.explosionRadius > 0, file, "explosionRadius", "must be above 0");
}
} // namespace

// Works in two passes. The first only finds the chain, because the ancestors must be known before
// anything can be merged; the second merges from the most basic file to the weapon's own. A fault
// anywhere throws, so a partly merged definition is never returned.
WeaponDefinition WeaponDefinition::Load(const std::filesystem::path& folder, const std::string& name)
{
    // The chain of files, the weapon's own first.
    std::vector<std::pair<std::string, std::string>> chain; // file name, text
    std::string next = name;
    // Ends at a file that inherits from nothing. The check for repeated names makes sure that a
    // circle can't keep it running.
    while (!next.empty())
    {
        const std::filesystem::path path = folder / (next + ".json");
        // This text identifies the file in messages and also in the check for circles. If rifle
        // inherits from base and base from rifle, the third round finds rifle in the chain and
        // blames base, whose key closes the circle.
        const std::string file = fmt::format("weapons/{}.json", next);
        for (const auto& link : chain)
            if (link.first == file)
                throw FormatError(
                    fmt::format("{}: key 'inherits': inherits from itself", chain.back().first));
        const auto read = engine::FileSystem::ReadText(path);
        if (read.status != engine::FileSystem::ReadResult::Status::Ok)
        {
            // If the weapon's own file can't be read, that file is named with the reason. For an
            // ancestor the message points to the file whose key asked for it, since that is where
            // a wrong name would stand.
            if (chain.empty())
                throw FormatError(fmt::format("{}: cannot be read: {}", file, read.error));
            throw FormatError(fmt::format("{}: key 'inherits': {} cannot be read", chain.back().first, file));
        }
        // The whole record is read although only the inherited name is needed here, so errors of
        // form in any file of the chain appear before merging starts.
        DefinitionFile parsed;
        try
        {
            engine::FromJson(read.text, parsed);
        }
        catch (const FormatError& e)
        {
            // The error from the reader gets the file name in front and stays a FormatError, so
            // callers handle a single type.
            throw FormatError(fmt::format("{}: {}", file, e.what()));
        }
        // The text is kept so that the second pass works on exactly what was checked here, without
        // reading the file again.
        chain.emplace_back(file, read.text);
        // An absent key and an empty string both end the chain.
        next = parsed.inherits.value_or("");
    }

    WeaponDefinition d;
    // Runs backwards so that the file nearest to the weapon is applied last and wins. With damage
    // 20 and range 50 in the family and only damage 25 in the weapon, the result is damage 25 and
    // range 50.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
    {
        const std::string& file = link->first;
        // Must be new for each file. A reused record could keep values from the previous file and
        // make them look as if this one had set them.
        DefinitionFile f;
        engine::FromJson(link->second, f); // read once above: it parses
        // A second look at the same text, needed for what the record doesn't hold: the keys
        // actually written and the nested upgrades.
        engine::JsonReader reader(link->second);
        reader.EnterObject();
        {
            // Done here and not through CheckKeys because one further key is allowed at this
            // level. Refusing unknown keys turns a misspelt one into an error instead of a
            // silently inherited value.
            KeyList known;
            f.Map(known);
            known.keys.emplace_back("upgrades");
            for (const std::string& key : reader.Keys())
                if (std::find(known.keys.begin(), known.keys.end(), key) == known.keys.end())
                    Fault(file, key, "unknown key");
        }
        // From here on each line changes the definition only if this file sets the key. A new
        // setting needs its member, its line in Map, its merge here and its copy in ApplyTo;
        // without the merge it would be accepted and have no effect.
        Enum(kWeaponTypes, f.weaponType, d.weaponType, file, "weaponType");
        Enum(kDamageTypes, f.damageType, d.damageType, file, "damageType");
        Enum(kFireTypes, f.fireType, d.fireType, file, "fireType");
        Enum(kCrosshairs, f.crosshair, d.crosshair, file, "crosshair");
        Enum(kCaseTypes, f.caseType, d.caseType, file, "caseType");
        Set(f.damage, d.damage);
        Set(f.damageMultiplierClose, d.damageMultiplierClose);
        Set(f.damageMultiplierMiddle, d.damageMultiplierMiddle);
        Set(f.damageMultiplierLong, d.damageMultiplierLong);
        Set(f.fireRate, d.fireRate);
        Set(f.burstFireCount, d.burstFireCount);
        Set(f.burstFireRate, d.burstFireRate);
        Set(f.range, d.range);
        Set(f.pellets, d.pellets);
        Set(f.spread, d.spread);
        Set(f.recoil, d.recoil);
        Set(f.penetrationCount, d.penetrationCount);
        Set(f.useAmmo, d.useAmmo);
        Set(f.ammoPerClip, d.ammoPerClip);
        Set(f.maxAmmo, d.maxAmmo);
        Set(f.ammoCostPerBullet, d.ammoCostPerBullet);
        Set(f.pickupAmmo, d.pickupAmmo);
        Set(f.supportAutoFire, d.supportAutoFire);
        Set(f.autoFireRange, d.autoFireRange);
        Set(f.canAim, d.canAim);
        Vec3(f.ironSightOffset, d.ironSightOffset, file, "ironSightOffset");
        Vec3(f.ironSightAngleOffset, d.ironSightAngleOffset, file, "ironSightAngleOffset");
        Set(f.ironSightSpeed, d.ironSightSpeed);
        Set(f.useScopeTexture, d.useScopeTexture);
        Set(f.zoomAmount, d.zoomAmount);
        Set(f.scopedTime, d.scopedTime);
        Vec3(f.casingSpawnVelocity, d.casingSpawnVelocity, file, "casingSpawnVelocity");
        Set(f.casingRandomPushForceMin, d.casingRandomPushForceMin);
        Set(f.casingRandomPushForceMax, d.casingRandomPushForceMax);
        // The list is replaced as a whole: a weapon that names one animation doesn't keep those of
        // its family.
        if (f.fireAnimations)
            d.fireAnimations = *f.fireAnimations;
        Set(f.projectileName, d.projectileName);
        Set(f.projectilePower, d.projectilePower);
        Set(f.projectileExplosionDamage, d.projectileExplosionDamage);
        Set(f.explosiveRadius, d.explosiveRadius);
        Enum(kGrenadeTypes, f.grenadeType, d.grenadeType, file, "grenadeType");
        Enum(kRocketTypes, f.rocketType, d.rocketType, file, "rocketType");
        Set(f.projectileDamage, d.projectileDamage);
        Set(f.projectileRange, d.projectileRange);
        Set(f.explosionDamage, d.explosionDamage);
        Set(f.explosionRadius, d.explosionRadius);

        // The section is optional, and a file without it leaves the inherited tunings alone.
        if (reader.Select("upgrades"))
        {
            reader.EnterObject();
            for (const std::string& upgrade : reader.Keys())
            {
                // Tests only that the name exists at all. Whether the weapon carries the upgrade
                // can't be known before ApplyTo has the weapon.
                if (std::find_if(kUpgradeNames.begin(), kUpgradeNames.end(),
                                 [&](const char* n) { return upgrade == n; }) == kUpgradeNames.end())
                    Fault(file, "upgrades." + upgrade, "no upgrade has this name");
                // New for each upgrade, so values of one can't slip into the next.
                TuningFile t;
                reader.Select(upgrade);
                try
                {
                    reader.Value(t);
                }
                catch (const FormatError& e)
                {
                    throw FormatError(fmt::format("{}: {}", file, e.what()));
                }
                // Selected a second time so that the object can be entered and its keys compared
                // with the record.
                reader.Select(upgrade);
                reader.EnterObject();
                CheckKeys<TuningFile>(reader, file, "upgrades." + upgrade + ".");
                // Matches the EnterObject above. Without it the next upgrade name would be looked
                // up inside this upgrade.
                reader.Leave();
                // Creates the entry at the first mention and finds the same one again for later
                // files, which is how the tunings of a family and a weapon come together.
                UpgradeTuning& tuning = d.upgrades[upgrade];
                // Overwritten by each file that mentions the upgrade, so it names the one nearest
                // to the weapon even if some values come from a family.
                tuning.source = fmt::format("{}: key 'upgrades.{}", file, upgrade);
                TuningBag bag{tuning, file, "upgrades." + upgrade};
                t.Map(bag);
            }
            // Matches the EnterObject on the upgrades section.
            reader.Leave();
        }
        // Checked after each file and not once at the end, so the message names the file that
        // broke the rule. A family must therefore be valid without its descendants: one that
        // raises the minimum push above the current maximum has to raise the maximum as well.
        Validate(d, file);
        // Ends up with the most basic file first and the weapon's own last; ApplyTo relies on this
        // when it takes the last one for its messages.
        d.m_Sources.push_back(file);
    }
    return d;
}

// Overwrites the weapon's settings with this definition, then tunes its upgrades. A missing
// upgrade throws after the settings have been written, so a weapon for which this fails is left
// partly changed.
void WeaponDefinition::ApplyTo(WeaponBase& w) const
{
    w.weaponType = weaponType;
    w.damageType = damageType;
    w.fireType = fireType;
    w.crosshair = crosshair;
    // Decides which case EjectCasing shows when the weapon fires out a cartridge.
    w.m_CaseType = caseType;
    w.damage = damage;
    w.damageMultiplierClose = damageMultiplierClose;
    w.damageMultiplierMiddle = damageMultiplierMiddle;
    w.damageMultiplierLong = damageMultiplierLong;
    w.fireRate = fireRate;
    w.burstFireCount = burstFireCount;
    w.burstFireRate = burstFireRate;
    w.range = range;
    w.pellets = pellets;
    w.spread = spread;
    w.recoil = recoil;
    // HitDetection uses this both to size its list and to limit the targets of each ray.
    w.penetrationCount = penetrationCount;
    w.useAmmo = useAmmo;
    w.ammoPerClip = ammoPerClip;
    w.maxAmmo = maxAmmo;
    w.ammoCostPerBullet = ammoCostPerBullet;
    w.pickupAmmo = pickupAmmo;
    w.supportAutoFire = supportAutoFire;
    w.autoFireRange = autoFireRange;
    w.canAim = canAim;
    w.ironSightOffset = ironSightOffset;
    w.ironSightAngleOffset = ironSightAngleOffset;
    w.ironSightSpeed = ironSightSpeed;
    w.useScopeTexture = useScopeTexture;
    w.zoomAmount = zoomAmount;
    // The limit of the aim timer in CheckAim, so it sets how long the aim must be held before the
    // scope appears.
    w.m_ScopedTime = scopedTime;
    w.casingSpawnVelocity = casingSpawnVelocity;
    w.casingRandomPushForceMin = casingRandomPushForceMin;
    w.casingRandomPushForceMax = casingRandomPushForceMax;
    // Settings for special weapons are copied only if the component is of that class. On another
    // weapon they are dropped without a message.
    if (auto* melee = dynamic_cast<MeleeWeapon*>(&w))
        melee->fireAnimations = fireAnimations;
    // The casts are separate tests and not a chain of alternatives, so a weapon that matches
    // several classes receives the values of each.
    if (auto* launcher = dynamic_cast<ProjectileWeapon*>(&w))
    {
        launcher->projectileName = projectileName;
        launcher->m_ProjectilePower = projectilePower;
        launcher->m_ProjectileExplosionDamage = projectileExplosionDamage;
        launcher->m_ExplosiveRadius = explosiveRadius;
    }
    if (auto* grenades = dynamic_cast<GrenadeLauncherWeapon*>(&w))
        grenades->m_GrenadeType = grenadeType;
    if (auto* rockets = dynamic_cast<RocketLauncherWeapon*>(&w))
        rockets->m_RocketType = rocketType;
    if (auto* knife = dynamic_cast<BallisticKnife*>(&w))
    {
        knife->m_ProjectileDamage = projectileDamage;
        knife->m_ProjectileRange = projectileRange;
    }
    // These are separate from the explosion values of the projectile weapons above, though the
    // names are close; they go to this class alone.
    if (auto* hammer = dynamic_cast<Warhammer*>(&w))
    {
        hammer->m_ExplosionDamage = explosionDamage;
        hammer->m_ExplosionRadius = explosionRadius;
    }

    // Both arms give a string by value, and binding it to a const reference keeps it alive to the
    // end of the method. A definition with no source files uses the general name in its messages.
    const std::string& file = m_Sources.empty() ? std::string("weapons") : m_Sources.back();
    // Collected once before the loop, since each tuning searches the same list.
    const auto carried = w.Owner().GetComponents<UpgradeBase>();
    for (const auto& [name, tuning] : upgrades)
    {
        // The search doesn't stop at the first match, so if two upgrades on the weapon share a
        // name, the last one is tuned.
        UpgradeBase* found = nullptr;
        for (UpgradeBase* upgrade : carried)
            if (upgrade->UpgradeName() == name)
                found = upgrade;
        // Applies to inherited tunings too: a weapon must carry every upgrade that its families
        // tune, not just those in its own file.
        if (!found)
            Fault(file, "upgrades." + name, "the weapon carries no such upgrade");
        found->Tune(tuning);
    }
}
