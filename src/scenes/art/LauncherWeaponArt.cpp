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

WeaponArtEntry GrenadePistol()
{
    WeaponArtEntry e;
    e.name = "GrenadePistol";
    e.build = BuildGrenadePistol;
    e.hands = AddGrenadePistolHands;
    e.states = GrenadePistolStates;
    e.pose = GrenadePistolPose();
    e.upgradeParts = {"IronSight"};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.4f;
    e.sounds = {{"fireSounds", {"grenade_pistol_shot_1", "grenade_pistol_shot_2"}},
                {"dryFireSound", {"grenade_pistol_dry"}},
                {"m_BarrelOpenSound", {"grenade_pistol_open"}},
                {"magoutSound", {"grenade_pistol_case_out"}},
                {"maginSound", {"grenade_pistol_round_in"}},
                {"m_BarrelCloseSound", {"grenade_pistol_close"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry STKGW()
{
    WeaponArtEntry e;
    e.name = "STKGW";
    e.build = BuildSTKGW;
    e.hands = AddSTKGWHands;
    e.states = STKGWStates;
    e.pose = STKGWPose();
    e.upgradeParts = {"HERounds"};
    e.replacedParts = {"Rounds"};
    e.partNames = {{"OriginalRef", "Rounds"}, {"NewRef", "HERounds"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.7f;
    e.sounds = {{"fireSounds", {"stkgw_shot_1", "stkgw_shot_2"}},
                {"dryFireSound", {"stkgw_dry"}},
                {"boltSound", {"stkgw_bolt_back"}},
                {"magoutSound", {"stkgw_cover_open"}},
                {"m_BulletInsertedSound", {"stkgw_round_in"}},
                {"maginSound", {"stkgw_cover_close"}},
                {"m_BoltForwardedSound", {"stkgw_bolt_forward"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry M320()
{
    WeaponArtEntry e;
    e.name = "M320";
    e.build = BuildM320;
    e.hands = AddM320Hands;
    e.states = M320States;
    e.pose = M320Pose();
    e.upgradeParts = {"IronSight", "Stock"};
    e.partNames = {{"NewStock", "Stock"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.5f;
    e.sounds = {{"fireSounds", {"m320_shot_1", "m320_shot_2"}},
                {"dryFireSound", {"m320_dry"}},
                {"m_BarrelOpenSound", {"m320_open"}},
                {"magoutSound", {"m320_case_out"}},
                {"maginSound", {"m320_round_in"}},
                {"m_BarrelCloseSound", {"m320_close"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry XM25()
{
    WeaponArtEntry e;
    e.name = "XM25";
    e.build = BuildXM25;
    e.hands = AddXM25Hands;
    e.states = XM25States;
    e.pose = XM25Pose();
    e.upgradeParts = {"TelescopicScope", "HERounds"};
    e.replacedParts = {"IronSight", "Rounds"};
    e.partNames = {{"Scope", "TelescopicScope"},
                   {"OriginalSight", "IronSight"},
                   {"OriginalRef", "Rounds"},
                   {"NewRef", "HERounds"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.3f;
    e.sounds = {{"fireSounds", {"xm25_shot_1", "xm25_shot_2"}},
                {"dryFireSound", {"xm25_dry"}},
                {"magoutSound", {"xm25_mag_out"}},
                {"maginSound", {"xm25_mag_in"}},
                {"boltSound", {"xm25_bolt"}},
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
    e.upgradeParts = {"HeavyBand"};
    e.replacedParts = {"PlainBand"};
    e.partNames = {{"OriginalRef", "PlainBand"}, {"NewRef", "HeavyBand"}};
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
    entries.push_back(GrenadePistol());
    entries.push_back(STKGW());
    entries.push_back(M79());
    entries.push_back(M320());
    entries.push_back(XM25());
    entries.push_back(RPG7());
    entries.push_back(M72());
    entries.push_back(Warhammer());
    entries.push_back(BallisticKnife());
}
