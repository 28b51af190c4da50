#pragma once

#include <optional>
#include <string>
#include <vector>

/// The loadout inside the profile: the equipped item name per slot and the owned items.
/// Weapons are owned through their Weapon records, not here. An unset slot and an empty name
/// both mean an empty slot.
class Equipment
{
public:
    std::optional<std::string> primaryWeapon;
    std::optional<std::string> secondaryWeapon;
    std::optional<std::string> meleeWeapon;
    std::optional<std::string> grenade;
    std::vector<std::string> ownedGrenades;
    std::optional<std::string> utility; ///< a throwable or deployable
    std::vector<std::string> ownedUtilities;
    std::optional<std::string> armor;
    std::vector<std::string> ownedArmors;
    std::optional<std::string> ammoBelt;
    std::vector<std::string> ownedAmmoBelts;
    std::optional<std::string> mobilityBoots;
    std::vector<std::string> ownedMobilityBoots;
    std::optional<std::string> medikit;
    std::vector<std::string> ownedMedikits;

    template <class M>
    void Map(M& m)
    {
        m.Field("primaryWeapon", primaryWeapon);
        m.Field("secondaryWeapon", secondaryWeapon);
        m.Field("meleeWeapon", meleeWeapon);
        m.Field("grenade", grenade);
        m.Field("ownedGrenades", ownedGrenades);
        m.Field("utility", utility);
        m.Field("ownedUtilities", ownedUtilities);
        m.Field("armor", armor);
        m.Field("ownedArmors", ownedArmors);
        m.Field("ammoBelt", ammoBelt);
        m.Field("ownedAmmoBelts", ownedAmmoBelts);
        m.Field("mobilityBoots", mobilityBoots);
        m.Field("ownedMobilityBoots", ownedMobilityBoots);
        m.Field("medikit", medikit);
        m.Field("ownedMedikits", ownedMedikits);
    }
};
