#include "scenes/art/WeaponArtRegistry.h"

#include "platform/core/Errors.h"

const std::vector<WeaponArtEntry>& WeaponArtEntries()
{
    static const std::vector<WeaponArtEntry> entries = []
    {
        std::vector<WeaponArtEntry> all;
        AddStarterWeaponArt(all);
        AddPistolWeaponArt(all);
        AddRifleWeaponArt(all);
        AddShotgunWeaponArt(all);
        AddMeleeWeaponArt(all);
        AddLauncherWeaponArt(all);
        AddEquipmentWeaponArt(all);
        return all;
    }();
    return entries;
}

const WeaponArtEntry& GetWeaponArt(std::string_view weaponName)
{
    for (const auto& entry : WeaponArtEntries())
        if (entry.name == weaponName)
            return entry;
    throw engine::Exception("No weapon art for " + std::string(weaponName));
}
