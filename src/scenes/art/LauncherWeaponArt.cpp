#include "scenes/art/LauncherParts.h"
#include "scenes/art/WeaponArtRegistry.h"

// Launchers and the melee weapons with a second attack.

namespace
{
WeaponArtEntry M79()
{
    WeaponArtEntry e;
    e.name = "M79";
    e.build = BuildM79;
    e.hands = AddM79Hands;
    e.states = M79States;
    e.pose = M79Pose();
    e.upgradeParts = {"ShortBarrel", "ShortStock"};
    e.replacedParts = {"OrigBarrel", "OrigStock"};
    e.partNames = {
        {"OriginalBarrel", "OrigBarrel"}, {"OriginalStock", "OrigStock"}, {"NewStock", "ShortStock"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}, {"ShortBarrelFlash", "Barrels/ShortBarrel/Muzzle"}};
    e.flashScale = 1.6f;
    e.sounds = {{"fireSounds", {"m79_shot_1", "m79_shot_2"}},
                {"dryFireSound", {"m79_dry"}},
                {"m_BarrelOpenSound", {"m79_open"}},
                {"magoutSound", {"m79_case_out"}},
                {"maginSound", {"m79_round_in"}},
                {"m_BarrelCloseSound", {"m79_close"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry RPG7()
{
    WeaponArtEntry e;
    e.name = "RPG7";
    e.build = BuildRPG7;
    e.hands = AddRPG7Hands;
    e.states = RPG7States;
    e.pose = RPG7Pose();
    e.upgradeParts = {"PG-7VR"};
    e.replacedParts = {"PG-7"};
    e.partNames = {{"WarheadPG7", "PG-7"}, {"WarheadPG7VR", "PG-7VR"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.8f;
    e.sounds = {{"fireSounds", {"rpg7_shot_1", "rpg7_shot_2"}},
                {"dryFireSound", {"rpg7_dry"}},
                {"maginSound", {"rpg7_seat"}},
                {"warheadSpinSound", {"rpg7_spin"}},
                {"boltSound", {"rpg7_cock"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
} // namespace

void AddLauncherWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(M79());
    entries.push_back(RPG7());
}
