#pragma once

#include <array>
#include <string_view>

// clang-format off
#define TESSAROK_EQUIPMENT_NAMES(X)                                                           \
    X(ArmorPlate) X(BodyArmor) X(MilitaryArmor) X(SurvivalAmmoBelt) X(PoliceAmmoBelt)         \
    X(MilitaryAmmoBelt) X(SurvivalBoots) X(TacticalBoots) X(MilitaryBoots) X(SurvivalMedikit) \
    X(AdrenalineInjector) X(AdvancedMedikit) X(MilitaryMedikit)
// clang-format on

/// The names of the armors (3), ammo belts (3), boots (3) and medikits (4), in that order, each
/// equal to its identifier.
class EquipmentNames
{
public:
#define TESSAROK_NAME(name) static constexpr std::string_view name = #name;
    TESSAROK_EQUIPMENT_NAMES(TESSAROK_NAME)
#undef TESSAROK_NAME

#define TESSAROK_NAME(name) name,
    static constexpr std::array<std::string_view, 13> All = {TESSAROK_EQUIPMENT_NAMES(TESSAROK_NAME)};
#undef TESSAROK_NAME
};

#undef TESSAROK_EQUIPMENT_NAMES
