/*
 * Builds one constant list from the entries that the families append, on first use, and looks
 * weapons up in it by name, so the references handed out stay good for the rest of the run.
 */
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

WeaponArtEntry GunArtEntry(std::string name, WeaponArtEntry::Build build, WeaponArtEntry::Hands hands,
                           WeaponArtEntry::States states, const WeaponViewPose& pose, float flashScale)
{
    WeaponArtEntry e;
    e.name = std::move(name);
    e.build = std::move(build);
    e.hands = std::move(hands);
    e.states = std::move(states);
    e.pose = pose;
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = flashScale;
    return e;
}

const WeaponArtEntry& GetWeaponArt(std::string_view weaponName)
{
    // The scan stops at the first match, so of two entries with the same name the one added
    // earlier wins.
    for (const auto& entry : WeaponArtEntries())
        if (entry.name == weaponName)
            return entry;
    throw engine::Exception("No weapon art for " + std::string(weaponName));
}
