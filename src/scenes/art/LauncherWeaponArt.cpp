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

WeaponArtEntry M72()
{
    WeaponArtEntry e;
    e.name = "M72";
    e.build = BuildM72;
    e.hands = AddM72Hands;
    e.states = M72States;
    e.pose = M72Pose();
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.6f;
    e.sounds = {{"fireSounds", {"m72_shot_1", "m72_shot_2"}},
                {"dryFireSound", {"m72_dry"}},
                {"capOpenSound", {"m72_cap"}},
                {"boltSound", {"m72_arm"}},
                {"maginSound", {"m72_extend"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry Warhammer()
{
    WeaponArtEntry e;
    e.name = "Warhammer";
    e.build = BuildWarhammer;
    e.hands = AddWarhammerHands;
    e.states = WarhammerStates;
    e.pose = WarhammerPose();
    e.floats = {"AttackSpeed"};
    e.sounds = {{"fireSounds", {"warhammer_swing_1", "warhammer_swing_2"}},
                {"hitSounds", {"warhammer_hit_1", "warhammer_hit_2"}},
                {"magoutSound", {"warhammer_charge_out"}},
                {"maginSound", {"warhammer_charge_in"}},
                {"m_ExplosionSoundClip", {"charge_blast"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry BallisticKnife()
{
    WeaponArtEntry e;
    e.name = "BallisticKnife";
    e.build = BuildBallisticKnife;
    e.hands = AddBallisticKnifeHands;
    e.states = BallisticKnifeStates;
    e.pose = BallisticKnifePose();
    e.floats = {"AttackSpeed"};
    e.sounds = {{"fireSounds", {"knife_swing_1", "knife_swing_2"}},
                {"hitSounds", {"knife_hit_flesh_1", "knife_hit_flesh_2"}},
                {"m_AltFireSound", {"ballistic_knife_shot"}},
                {"maginSound", {"ballistic_knife_latch"}},
                {"drawSound", {"knife_draw"}}};
    return e;
}
} // namespace

void AddLauncherWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(M79());
    entries.push_back(RPG7());
    entries.push_back(M72());
    entries.push_back(Warhammer());
    entries.push_back(BallisticKnife());
}
