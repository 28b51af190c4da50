#pragma once

#include <array>
#include <span>
#include <string_view>

// Each name is written once here, so that a constant always equals its own identifier.
// clang-format off
#define TESSAROK_WEAPON_NAMES(X)                                                                    \
    X(M36) X(PPK) X(Glock17) X(MP40) X(M1911) X(DesertEagle) X(Judge) X(M500) X(BugKillerMK1)       \
    X(USP) X(Colt9mmSMG) X(MP5K) X(M12) X(MPX) X(Mac10) X(Thompson) X(Vityaz) X(P90) X(KrissVector) \
    X(Evo) X(UMP45) X(SG500) X(M3) X(DblShotgun) X(M4) X(Six12) X(Saiga12K) X(AA12) X(KSG)          \
    X(AKS74U) X(MK18) X(RecAR15) X(M16A4) X(G3) X(AKM) X(AN94) X(AK12) X(MK18MOD1) X(RDB)           \
    X(M1Carbine) X(SVD) X(M14) X(HuntingRifle) X(Crossbow) X(M24) X(AWM) X(GrenadePistol) X(STKGW)  \
    X(M79) X(M320) X(XM25) X(M72) X(RPG7) X(M9Knife) X(ColdSteelBat) X(Sledgehammer) X(FireAxe)     \
    X(BallisticKnife) X(Warhammer) X(M67) X(Flashbang) X(MobileSentryGun) X(C4) X(Claymore)         \
    X(Medikit) X(Tranquilizer) X(TranquilizerRifle)
// clang-format on

/// The names of the weapons and equipment items: the key of a weapon in the profile, the menus,
/// the shops and the sprite registry. The first 53 are guns and launchers, then 6 melee weapons,
/// then 8 throwables, deployables and kits.
class WeaponNames
{
public:
#define TESSAROK_NAME(name) static constexpr std::string_view name = #name;
    TESSAROK_WEAPON_NAMES(TESSAROK_NAME)
#undef TESSAROK_NAME

#define TESSAROK_NAME(name) name,
    static constexpr std::array<std::string_view, 67> All = {TESSAROK_WEAPON_NAMES(TESSAROK_NAME)};
#undef TESSAROK_NAME

    /// The weapons that have a record in the profile: the first 59 names (M36 to Warhammer), in
    /// that order. The grenade, utilities and medikit are owned through the loadout's lists.
    static constexpr std::span<const std::string_view> ProfileWeapons()
    {
        return std::span(All).first(59);
    }
};

#undef TESSAROK_WEAPON_NAMES
