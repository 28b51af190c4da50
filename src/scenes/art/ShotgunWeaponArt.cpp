/*
 * Describes eight shotguns and a crossbow as registry entries, each tying a model, hands, states
 * and pose to its upgrade parts and sounds. The shotguns start from GunArtEntry and then set what
 * is their own; the crossbow fills a blank entry by hand. AddShotgunWeaponArt makes them in turn
 * and appends them to the caller's list. Parts are named by plain strings that nothing here
 * checks, so a part renamed in a Build function has to be renamed here too.
 */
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
    // The build, hands and states functions are handed over uncalled, since they need a part to
    // work on; the pose is called at once and stored as a value.
    WeaponArtEntry e = GunArtEntry("SG500", BuildSG500, AddSG500Hands, SG500States, SG500Pose(), 1.8f);
    e.upgradeParts = {"ExMag", "IronSight"};
    e.replacedParts = {"OrigMag"};
    e.partNames = {{"OriginalMag", "OrigMag"}};
    e.sounds = PumpSounds("sg500");
    return e;
}
WeaponArtEntry M3()
{
    WeaponArtEntry e = GunArtEntry("M3", BuildM3, AddM3Hands, M3States, M3Pose(), 1.8f);
    e.upgradeParts = {"ExMag", "ShellCarrier"};
    e.sounds = PumpSounds("m3");
    return e;
}
WeaponArtEntry M4()
{
    WeaponArtEntry e = GunArtEntry("M4", BuildM4, AddM4Hands, M4States, M4Pose(), 1.8f);
    e.upgradeParts = {"ExMag", "ShellCarrier"};
    e.replacedParts = {"OrigMag"};
    e.partNames = {{"OriginalMag", "OrigMag"}};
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
    WeaponArtEntry e = GunArtEntry("KSG", BuildKSG, AddKSGHands, KSGStates, KSGPose(), 1.8f);
    // The shells sit in the holder and come with it.
    e.upgradeParts = {"ShellCarrier", "HologramSight"};
    e.sounds = PumpSounds("ksg");
    return e;
}
WeaponArtEntry DblShotgun()
{
    WeaponArtEntry e = GunArtEntry("DblShotgun", BuildDblShotgun, AddDblShotgunHands, DblShotgunStates,
                                   DblShotgunPose(), 1.8f);
    e.upgradeParts = {"ShortBarrel", "ShortStock"};
    e.replacedParts = {"OrigBarrel", "OrigStock"};
    e.partNames = {
        {"OriginalBarrel", "OrigBarrel"}, {"OriginalStock", "OrigStock"}, {"NewStock", "ShortStock"}};
    // Added to the list, not assigned, so that flashes already in the entry stay. The path leads
    // down from "Barrels", as the muzzle point belongs to the short barrel and not to the weapon's
    // root.
    e.flashes.push_back({"ShortBarrelFlash", "Barrels/ShortBarrel/Muzzle"});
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
    WeaponArtEntry e =
        GunArtEntry("Saiga12K", BuildSaiga12K, AddSaiga12KHands, Saiga12KStates, Saiga12KPose(), 1.8f);
    e.upgradeParts = {"ExMag", "Grip"};
    e.replacedParts = {"Mag"};
    // The left name is the same for the other guns with a magazine to swap, while the right one is
    // this model's own part: "Mag" here, "OrigMag" on the SG500, M4 and AA12.
    e.partNames = {{"OriginalMag", "Mag"}};
    e.sounds = OwnGunSounds("saiga", "bolt");
    return e;
}
WeaponArtEntry AA12()
{
    WeaponArtEntry e = GunArtEntry("AA12", BuildAA12, AddAA12Hands, AA12States, AA12Pose(), 1.8f);
    e.upgradeParts = {"ExMag", "NewIronSight"};
    e.replacedParts = {"OrigMag", "IronSight"};
    // This gun's "body" names stand for its two iron sights, so a body swap changes the sight and
    // leaves the receiver alone.
    e.partNames = {{"OriginalBody", "IronSight"}, {"NewBody", "NewIronSight"}, {"OriginalMag", "OrigMag"}};
    e.sounds = OwnGunSounds("aa12", "bolt");
    return e;
}
WeaponArtEntry Six12()
{
    WeaponArtEntry e = GunArtEntry("Six12", BuildSix12, AddSix12Hands, Six12States, Six12Pose(), 1.8f);
    e.upgradeParts = {"Grip", "LongBarrel"};
    // BuildSix12 puts both barrels into the model on the same axis and from the same rear end, so
    // the standard one has to give way to the long one. The grip takes no part's place and has no
    // counterpart here.
    e.replacedParts = {"OrigBarrel"};
    e.partNames = {{"OriginalBarrel", "OrigBarrel"}};
    // The long barrel carries its own muzzle point at 0.475, against 0.325 for the weapon's, so
    // its flash sits 0.15 further forward.
    e.flashes.push_back({"LongBarrelFlash", "LongBarrel/Muzzle"});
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
    // Starts blank instead of from GunArtEntry, so a field not set below keeps its default.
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

// Appends without clearing or looking for duplicates: entries already in the list stay in front,
// and a second call would add all nine again.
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
