/*
 * Guards the balance of the shipped weapon data against the armory's prices. Each test loads the
 * definition of every weapon in the price table from the content folder, then either compares
 * pairs of the same type or checks a weapon against limits for its kind. The helpers turn raw
 * numbers into comparable ones, such as damage a second and the angle of the spread. A failure
 * therefore points to the data or the price table, not to game logic.
 */
#include "weapons/WeaponDefinition.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using TessarokGame::Weapon::WeaponFireType;
using TessarokGame::Weapon::WeaponType;

namespace
{
struct Priced
{
    const char* name;
    int price; // CP in the armory; -1 for the two limited weapons, which it never sells
};

// The armory's price list, in the order of the profile's weapon list.
constexpr Priced kArmory[] = {{"M36", 0},
                              {"PPK", 0},
                              {"Glock17", 50},
                              {"MP40", 60},
                              {"M1911", 80},
                              {"DesertEagle", 150},
                              {"Judge", 250},
                              {"M500", 400},
                              {"BugKillerMK1", -1},
                              {"USP", 2000},
                              {"Colt9mmSMG", 75},
                              {"MP5K", 100},
                              {"M12", 120},
                              {"MPX", 150},
                              {"Mac10", 160},
                              {"Thompson", 180},
                              {"Vityaz", 220},
                              {"P90", 300},
                              {"KrissVector", 400},
                              {"Evo", 475},
                              {"UMP45", 530},
                              {"SG500", 100},
                              {"M3", 150},
                              {"DblShotgun", 300},
                              {"M4", 400},
                              {"Six12", 600},
                              {"Saiga12K", 850},
                              {"AA12", 1000},
                              {"KSG", 2000},
                              {"AKS74U", 200},
                              {"MK18", 300},
                              {"RecAR15", -1},
                              {"M16A4", 500},
                              {"G3", 650},
                              {"AKM", 800},
                              {"AN94", 1000},
                              {"AK12", 1250},
                              {"MK18MOD1", 2000},
                              {"RDB", 300},
                              {"M1Carbine", 550},
                              {"SVD", 800},
                              {"M14", 1200},
                              {"HuntingRifle", 100},
                              {"Crossbow", 125},
                              {"M24", 200},
                              {"AWM", 350},
                              {"GrenadePistol", 50},
                              {"STKGW", 150},
                              {"M79", 300},
                              {"M320", 400},
                              {"XM25", 900},
                              {"M72", 450},
                              {"RPG7", 700},
                              {"M9Knife", 0},
                              {"ColdSteelBat", 200},
                              {"Sledgehammer", 450},
                              {"FireAxe", 600},
                              {"BallisticKnife", 2000},
                              {"Warhammer", 2000}};

// Keeps the price beside the loaded numbers, as the comparisons need both.
struct Loaded
{
    Priced item;
    WeaponDefinition numbers;
};

// Results keep the order of the table, one for each row. The files are read again on each call, so
// the tests share nothing.
std::vector<Loaded> LoadArmory()
{
    const std::filesystem::path folder = std::filesystem::path(TESSAROK_CONTENT_DIR) / "weapons";
    std::vector<Loaded> all;
    for (const Priced& item : kArmory)
        all.push_back({item, WeaponDefinition::Load(folder, item.name)});
    return all;
}

/// Damage a second with the trigger held, bursts with their pause.
float DamagePerSecond(const WeaponDefinition& w)
{
    // A shot is all its pellets together: 8 pellets of 10 damage make 80.
    const float shot = w.damage * static_cast<float>(w.pellets);
    // A burst of n shots has n - 1 short gaps and then one full pause. With 3 shots of 30 damage,
    // 0.1 s between them and a fire rate of 0.5 s, that is 90 / (0.2 + 0.5), about 129 a second.
    if (w.fireType == WeaponFireType::Burst)
        return shot * static_cast<float>(w.burstFireCount) /
               (static_cast<float>(w.burstFireCount - 1) * w.burstFireRate + w.fireRate);
    return shot / w.fireRate;
}

/// The widest angle from the aim, in degrees, that a pellet can take at the weapon's spread.
float ConeDegrees(const WeaponDefinition& w)
{
    // The spread is the sideways part and the rest, scaled by the range, the forward part, so the
    // same spread gives a narrower cone on a longer-ranged weapon. A spread of 0.5 at range 10
    // gives atan(0.5 / 5), about 5.7 degrees. The spread must stay below 1 and the range above 0.
    return glm::degrees(std::atan(w.spread / ((1 - w.spread) * w.range)));
}

/// Whether `cheap` is at least as good as `dear` in everything that a player buys a gun for.
bool Dominates(const WeaponDefinition& cheap, const WeaponDefinition& dear)
{
    // Ties count for the cheaper weapon, so a dearer one with identical numbers is dominated too;
    // it needs a strict lead in at least one of these. For spread, recoil and ammunition cost,
    // lower is better.
    return DamagePerSecond(cheap) >= DamagePerSecond(dear) &&
           cheap.damage * static_cast<float>(cheap.pellets) >=
               dear.damage * static_cast<float>(dear.pellets) &&
           cheap.spread <= dear.spread && cheap.range >= dear.range &&
           cheap.ammoPerClip >= dear.ammoPerClip && cheap.maxAmmo >= dear.maxAmmo &&
           cheap.penetrationCount >= dear.penetrationCount && cheap.recoil <= dear.recoil &&
           cheap.ammoCostPerBullet <= dear.ammoCostPerBullet;
}
} // namespace

TEST(ArsenalNumbersTest, EveryArmoryWeaponLoadsAndNoDearerWeaponIsWorseInEverythingThanACheaperOne)
{
    const std::vector<Loaded> all = LoadArmory();
    // Pins the length of the price table; a weapon added to or taken from it must change this
    // number too.
    ASSERT_EQ(all.size(), 59u);
    for (const Loaded& dear : all)
        for (const Loaded& cheap : all)
        {
            // Leaves out the limited weapons on both sides: a price of -1 is refused for the
            // cheaper one, and as the dearer one it is never above the other price. Equal prices,
            // and so a weapon paired with itself, are skipped as well.
            if (cheap.item.price < 0 || dear.item.price <= cheap.item.price)
                continue;
            // Prices are only weighed within a type; a cheap rifle may beat a dear pistol.
            if (cheap.numbers.weaponType != dear.numbers.weaponType)
                continue;
            EXPECT_FALSE(Dominates(cheap.numbers, dear.numbers))
                << dear.item.name << " (" << dear.item.price << " CP) is nowhere better than "
                << cheap.item.name << " (" << cheap.item.price << " CP)";
        }
}

// The launchers are not compared shot by shot: a dearer one hits harder or wider with its
// blast, or holds more rounds, than every cheaper one of its kind.
TEST(ArsenalNumbersTest, EachDearerLauncherHasABiggerBlastOrMoreRoundsThanTheCheaperOnes)
{
    const std::vector<Loaded> all = LoadArmory();
    for (const Loaded& dear : all)
        for (const Loaded& cheap : all)
        {
            const WeaponDefinition& d = dear.numbers;
            const WeaponDefinition& c = cheap.numbers;
            // Grenade and rocket launchers are each held against their own type, never against one
            // another.
            if (d.weaponType != c.weaponType || dear.item.price <= cheap.item.price ||
                (d.weaponType != WeaponType::GrenadeLauncher && d.weaponType != WeaponType::RocketLauncher))
                continue;
            // One strict lead is enough, but it must exist against each cheaper launcher
            // separately. Equal values do not count.
            EXPECT_TRUE(d.projectileExplosionDamage > c.projectileExplosionDamage ||
                        d.explosiveRadius > c.explosiveRadius || d.ammoPerClip > c.ammoPerClip)
                << dear.item.name << " (" << dear.item.price << " CP) has no edge over " << cheap.item.name;
        }
}

TEST(ArsenalNumbersTest, ShotgunsSpreadTheirPelletsAndSniperRiflesPierceALineOfZombies)
{
    for (const Loaded& w : LoadArmory())
    {
        const WeaponDefinition& n = w.numbers;
        // Adds the weapon's name to any failure below, which would otherwise show bare numbers.
        SCOPED_TRACE(w.item.name);
        // The damage type brings in weapons that fire shells without being of the shotgun type.
        if (n.weaponType == WeaponType::Shotgun || n.damageType == DamageType::BallisticShell)
        {
            EXPECT_GE(n.pellets, 6);
            EXPECT_GE(ConeDegrees(n), 3.0f) << "pellets that fly as one are a slug";
            EXPECT_LT(n.damageMultiplierLong, 0.5f) << "a shot spreads out over distance";
        }
        else
        {
            EXPECT_EQ(n.pellets, 1);
            // Melee weapons come through here as well, where a short range makes the limit strict:
            // at range 2 the spread must stay under about 0.05.
            EXPECT_LT(ConeDegrees(n), 1.5f);
        }
        if (n.weaponType == WeaponType::SniperRifle)
        {
            // The name is a plain character pointer, so one side is made a string to compare the
            // text and not the addresses. The crossbow needs to pierce only one, but the damage
            // floor below holds for it too.
            EXPECT_GE(n.penetrationCount, w.item.name == std::string("Crossbow") ? 1 : 3);
            EXPECT_GE(n.damage, 90);
        }
        if (n.weaponType == WeaponType::Melee)
        {
            EXPECT_LT(n.range, 3.0f);
            EXPECT_FALSE(n.canAim);
        }
    }
}
