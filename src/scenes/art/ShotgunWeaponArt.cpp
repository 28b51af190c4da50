#include "scenes/art/GunSounds.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/WeaponArtRegistry.h"

// Shotguns and the crossbow.

namespace
{
/// The sounds every pump gun plays, by its own prefix: the shot in two takes, the dry click,
/// the shell thumbed in, the pump (also heard at the draw).
WeaponSounds PumpSounds(const std::string& prefix)
{
    return {{"fireSounds", {prefix + "_shot_1", prefix + "_shot_2"}},
            {"dryFireSound", {prefix + "_dry"}},
            {"maginSound", {prefix + "_shell_in"}},
            {"drawSound", {prefix + "_pump"}}};
}

WeaponArtEntry SG500()
{
    WeaponArtEntry e;
    e.name = "SG500";
    e.build = BuildSG500;
    e.hands = AddSG500Hands;
    e.states = SG500States;
    e.pose = SG500Pose();
    e.upgradeParts = {"ExMag", "IronSight"};
    e.replacedParts = {"OrigMag"};
    e.partNames = {{"OriginalMag", "OrigMag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.8f;
    e.sounds = PumpSounds("sg500");
    return e;
}
WeaponArtEntry M3()
{
    WeaponArtEntry e;
    e.name = "M3";
    e.build = BuildM3;
    e.hands = AddM3Hands;
    e.states = M3States;
    e.pose = M3Pose();
    e.upgradeParts = {"ExMag", "ShellCarrier"};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.8f;
    e.sounds = PumpSounds("m3");
    return e;
}
WeaponArtEntry M4()
{
    WeaponArtEntry e;
    e.name = "M4";
    e.build = BuildM4;
    e.hands = AddM4Hands;
    e.states = M4States;
    e.pose = M4Pose();
    e.upgradeParts = {"ExMag", "ShellCarrier"};
    e.replacedParts = {"OrigMag"};
    e.partNames = {{"OriginalMag", "OrigMag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.8f;
    // Self-loading: no pump; the bolt handle is heard when it is worked by hand and at the draw.
    e.sounds = {{"fireSounds", {"m4_shot_1", "m4_shot_2"}},
                {"dryFireSound", {"m4_dry"}},
                {"maginSound", {"m4_shell_in"}},
                {"boltSound", {"m4_bolt"}},
                {"drawSound", {"m4_bolt"}}};
    return e;
}
WeaponArtEntry KSG()
{
    WeaponArtEntry e;
    e.name = "KSG";
    e.build = BuildKSG;
    e.hands = AddKSGHands;
    e.states = KSGStates;
    e.pose = KSGPose();
    // The shells sit in the holder and come with it.
    e.upgradeParts = {"ShellCarrier", "HologramSight"};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.8f;
    e.sounds = PumpSounds("ksg");
    return e;
}
WeaponArtEntry DblShotgun()
{
    WeaponArtEntry e;
    e.name = "DblShotgun";
    e.build = BuildDblShotgun;
    e.hands = AddDblShotgunHands;
    e.states = DblShotgunStates;
    e.pose = DblShotgunPose();
    e.upgradeParts = {"ShortBarrel", "ShortStock"};
    e.replacedParts = {"OrigBarrel", "OrigStock"};
    e.partNames = {
        {"OriginalBarrel", "OrigBarrel"}, {"OriginalStock", "OrigStock"}, {"NewStock", "ShortStock"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}, {"ShortBarrelFlash", "Barrels/ShortBarrel/Muzzle"}};
    e.flashScale = 1.8f;
    e.sounds = {{"fireSounds", {"dbl_shot_1", "dbl_shot_2"}},
                {"dryFireSound", {"dbl_dry"}},
                {"barrelsOpenSound", {"dbl_open"}},
                {"magoutSound", {"dbl_shells_out"}},
                {"maginSound", {"dbl_shells_in"}},
                {"boltSound", {"dbl_close"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
WeaponArtEntry Saiga12K()
{
    WeaponArtEntry e;
    e.name = "Saiga12K";
    e.build = BuildSaiga12K;
    e.hands = AddSaiga12KHands;
    e.states = Saiga12KStates;
    e.pose = Saiga12KPose();
    e.upgradeParts = {"ExMag", "Grip"};
    e.replacedParts = {"Mag"};
    e.partNames = {{"OriginalMag", "Mag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.8f;
    e.sounds = OwnGunSounds("saiga", "bolt");
    return e;
}
WeaponArtEntry AA12()
{
    WeaponArtEntry e;
    e.name = "AA12";
    e.build = BuildAA12;
    e.hands = AddAA12Hands;
    e.states = AA12States;
    e.pose = AA12Pose();
    e.upgradeParts = {"ExMag", "NewIronSight"};
    e.replacedParts = {"OrigMag", "IronSight"};
    e.partNames = {{"OriginalBody", "IronSight"}, {"NewBody", "NewIronSight"}, {"OriginalMag", "OrigMag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.8f;
    e.sounds = OwnGunSounds("aa12", "bolt");
    return e;
}
WeaponArtEntry Six12()
{
    WeaponArtEntry e;
    e.name = "Six12";
    e.build = BuildSix12;
    e.hands = AddSix12Hands;
    e.states = Six12States;
    e.pose = Six12Pose();
    e.upgradeParts = {"Grip", "LongBarrel"};
    e.replacedParts = {"OrigBarrel"};
    e.partNames = {{"OriginalBarrel", "OrigBarrel"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}, {"LongBarrelFlash", "LongBarrel/Muzzle"}};
    e.flashScale = 1.8f;
    // The loading gate opens and closes about the shells.
    e.sounds = {{"fireSounds", {"six12_shot_1", "six12_shot_2"}},
                {"dryFireSound", {"six12_dry"}},
                {"magoutSound", {"six12_gate"}},
                {"maginSound", {"six12_shell_in"}},
                {"boltSound", {"six12_gate"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
WeaponArtEntry Crossbow()
{
    WeaponArtEntry e;
    e.name = "Crossbow";
    e.build = BuildCrossbow;
    e.hands = AddCrossbowHands;
    e.states = CrossbowStates;
    e.pose = CrossbowPose();
    e.upgradeParts = {"HolographicSight"};
    e.partNames = {{"HologramSight", "HolographicSight"}};
    // A bow throws no flame.
    e.sounds = {{"fireSounds", {"crossbow_shot_1", "crossbow_shot_2"}},
                {"dryFireSound", {"crossbow_dry"}},
                {"maginSound", {"crossbow_bolt_in"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
} // namespace

void AddShotgunWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(SG500());
    entries.push_back(M3());
    entries.push_back(DblShotgun());
    entries.push_back(M4());
    entries.push_back(Six12());
    entries.push_back(Saiga12K());
    entries.push_back(AA12());
    entries.push_back(KSG());
    entries.push_back(Crossbow());
}
