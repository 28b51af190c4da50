#pragma once

#include <array>
#include <string_view>

// clang-format off
#define TESSAROK_UPGRADE_NAMES(X)                                                                   \
    X(LongBarrel) X(FastFire) X(Suppressor) X(ExMag) X(HologramSight) X(LaserSight) X(Damage)       \
    X(Compensator) X(Grip) X(Stock) X(Speedloader) X(ShortBarrel) X(ShortBarrelSpeed) X(ShortStock) \
    X(Muzzlebrake) X(TelescopicScope) X(IronSight) X(ExplosiveDamage) X(Body) X(CheekPad)           \
    X(ShellCarrier)
// clang-format on

/// The names of the weapon upgrades, each equal to its identifier. Speedloader and
/// ShortBarrelSpeed are withdrawn: old profiles may hold them and the migration replaces them.
class UpgradeNames
{
public:
#define TESSAROK_NAME(name) static constexpr std::string_view name = #name;
    TESSAROK_UPGRADE_NAMES(TESSAROK_NAME)
#undef TESSAROK_NAME

#define TESSAROK_NAME(name) name,
    static constexpr std::array<std::string_view, 21> All = {TESSAROK_UPGRADE_NAMES(TESSAROK_NAME)};
#undef TESSAROK_NAME
};

#undef TESSAROK_UPGRADE_NAMES
