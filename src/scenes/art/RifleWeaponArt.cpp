#include "scenes/art/GunSounds.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"

#include <cctype>

// Assault rifles, marksman and sniper rifles.

namespace
{
/// A rifle's sounds: its own shot, the magazine of its `family` ("<family>_mag_out",
/// "<family>_mag_in"), the `bolt` worked by hand, and the rifles' dry trigger and draw.
WeaponSounds RifleSounds(const std::string& shot, const std::string& family, const std::string& bolt)
{
    return MagazineGunSounds(shot, "rifle_dry", family + "_mag_out", family + "_mag_in", bolt, "rifle_draw");
}

WeaponSounds AkSounds(const std::string& weapon)
{
    return RifleSounds(weapon, "ak", "ak_bolt");
}

WeaponArtEntry AKS74U()
{
    WeaponArtEntry e;
    e.name = "AKS74U";
    e.build = BuildAKS74U;
    e.hands = AddAKS74UHands;
    e.states = AKS74UStates;
    e.pose = SightPose({0.125f, -0.15f, 0.42f}, {1, -6, -3}, AkSightLine, -0.04f,
                       0.038f + RifleKit::kHoloDotHeight, -0.08f);
    e.upgradeParts = {"Stock", "HolographicSight"};
    e.partNames = {{"NewStock", "Stock"}, {"HologramSight", "HolographicSight"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.15f;
    e.sounds = AkSounds("aks74u");
    return e;
}

WeaponArtEntry AKM()
{
    WeaponArtEntry e;
    e.name = "AKM";
    e.build = BuildAKM;
    e.hands = AddAKMHands;
    e.states = AKMStates;
    e.pose = SightPose({0.125f, -0.15f, 0.4f}, {1, -6, -3}, AkSightLine, -0.04f,
                       0.038f + RifleKit::kHoloDotHeight, -0.08f);
    e.upgradeParts = {"Grip", "HolographicSight", "NewBody"};
    e.replacedParts = {"OriginalBody"};
    e.partNames = {{"HologramSight", "HolographicSight"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.3f;
    e.sounds = AkSounds("akm");
    return e;
}
WeaponSounds ArSounds(const std::string& weapon)
{
    return RifleSounds(weapon, "ar", "ar_bolt");
}

/// An AR with the foregrip and the hologram sight, which takes the rear sight's place.
WeaponArtEntry AK12()
{
    WeaponArtEntry e;
    e.name = "AK12";
    e.build = BuildAK12;
    e.hands = AddAK12Hands;
    e.states = AK12States;
    e.pose = SightPose({0.125f, -0.155f, 0.41f}, {1, -6, -3}, Ak12SightLine, -0.05f,
                       0.04f + RifleKit::kHoloDotHeight, -0.08f);
    e.upgradeParts = {"Grip", "HolographicSight"};
    e.replacedParts = {"RearSight"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalSight", "RearSight"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.15f;
    e.sounds = AkSounds("ak12");
    return e;
}

WeaponArtEntry AN94()
{
    WeaponArtEntry e;
    e.name = "AN94";
    e.build = BuildAN94;
    e.hands = AddAN94Hands;
    e.states = AN94States;
    e.pose = SightPose({0.125f, -0.15f, 0.4f}, {1, -6, -3}, An94SightLine, -0.05f,
                       0.038f + RifleKit::kHoloDotHeight, -0.08f);
    e.upgradeParts = {"HolographicSight", "ExMag"};
    e.replacedParts = {"Mag"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalMag", "Mag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.15f;
    e.sounds = AkSounds("an94");
    return e;
}

WeaponArtEntry SVD()
{
    WeaponArtEntry e;
    e.name = "SVD";
    e.build = BuildSVD;
    e.hands = AddSVDHands;
    e.states = SVDStates;
    e.pose = SightPose({0.125f, -0.145f, 0.4f}, {1, -5, -3}, AkSightLine, -0.05f,
                       SvdScopeBase + RifleKit::kScopeAxisHeight, -0.1f);
    e.upgradeParts = {"CheekPad", "TelescopicScope"};
    e.partNames = {{"Scope", "TelescopicScope"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.35f;
    e.sounds = AkSounds("svd");
    return e;
}

WeaponSounds DmrSounds(const std::string& weapon)
{
    return RifleSounds(weapon, "g3", "dmr_op_rod");
}

WeaponArtEntry M14()
{
    WeaponArtEntry e;
    e.name = "M14";
    e.build = BuildM14;
    e.hands = AddM14Hands;
    e.states = M14States;
    e.pose = SightPose({0.125f, -0.145f, 0.4f}, {1, -5, -3}, M14SightLine, -0.05f, M14PrismBase + PrismAxis,
                       -0.09f);
    e.upgradeParts = {"ACOG", "ExMag"};
    e.replacedParts = {"OrigMag"};
    e.partNames = {{"HologramSight", "ACOG"}, {"OriginalMag", "OrigMag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.35f;
    e.sounds = DmrSounds("m14");
    return e;
}

WeaponArtEntry M1Carbine()
{
    WeaponArtEntry e;
    e.name = "M1Carbine";
    e.build = BuildM1Carbine;
    e.hands = AddM1CarbineHands;
    e.states = M1CarbineStates;
    e.pose = SightPose({0.125f, -0.14f, 0.42f}, {1, -5, -3}, M1CarbineSightLine, -0.05f,
                       M1CarbineHoloBase + RifleKit::kHoloDotHeight, -0.08f);
    e.upgradeParts = {"HologramSight", "ExMag"};
    e.replacedParts = {"Mag"};
    e.partNames = {{"OriginalMag", "Mag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.0f;
    e.sounds = DmrSounds("m1carbine");
    return e;
}

WeaponArtEntry RDB()
{
    WeaponArtEntry e;
    e.name = "RDB";
    e.build = BuildRDB;
    e.hands = AddRDBHands;
    e.states = RDBStates;
    e.pose = SightPose({0.125f, -0.15f, 0.45f}, {1, -6, -3}, RdbSightLine, -0.05f, RdbPrismBase + PrismAxis,
                       -0.09f);
    e.upgradeParts = {"ACOG", "ExMag"};
    e.replacedParts = {"IronSight", "OrigMag"};
    e.partNames = {{"HologramSight", "ACOG"}, {"OriginalSight", "IronSight"}, {"OriginalMag", "OrigMag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.15f;
    e.sounds = ArSounds("rdb");
    return e;
}

WeaponArtEntry ArEntry(std::string name, float z, float flashScale)
{
    WeaponArtEntry e;
    e.name = std::move(name);
    e.pose = SightPose({0.125f, -0.155f, z}, {1, -7, -3}, ArSightLine, -0.05f, ArSightLine, -0.07f);
    e.upgradeParts = {"Grip", "HolographicSight"};
    e.replacedParts = {"RearSight"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalSight", "RearSight"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = flashScale;
    std::string sound = e.name;
    for (char& c : sound)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    e.sounds = ArSounds(sound);
    return e;
}

WeaponArtEntry M16A4()
{
    WeaponArtEntry e = ArEntry("M16A4", 0.4f, 1.3f);
    e.build = BuildM16A4;
    e.hands = AddM16A4Hands;
    e.states = M16A4States;
    return e;
}

WeaponArtEntry MK18()
{
    WeaponArtEntry e = ArEntry("MK18", 0.42f, 1.15f);
    e.build = BuildMK18;
    e.hands = AddMK18Hands;
    e.states = MK18States;
    return e;
}

WeaponArtEntry MK18MOD1()
{
    WeaponArtEntry e = ArEntry("MK18MOD1", 0.42f, 1.15f);
    e.build = BuildMK18MOD1;
    e.hands = AddMK18MOD1Hands;
    e.states = MK18MOD1States;
    e.upgradeParts = {"Grip", "HologramSight"};
    e.replacedParts = {"OriginalSights"};
    e.partNames = {{"OriginalSight", "OriginalSights"}};
    return e;
}

WeaponArtEntry RecAR15()
{
    WeaponArtEntry e = ArEntry("RecAR15", 0.41f, 1.25f);
    e.build = BuildRecAR15;
    e.hands = AddRecAR15Hands;
    e.states = RecAR15States;
    // No upgrades: its own sights only.
    e.upgradeParts = {};
    e.replacedParts = {};
    e.partNames = {};
    e.pose.upgradeSightOffset = e.pose.ironSightOffset;
    return e;
}
WeaponArtEntry G3()
{
    WeaponArtEntry e;
    e.name = "G3";
    e.build = BuildG3;
    e.hands = AddG3Hands;
    e.states = G3States;
    e.pose = SightPose({0.125f, -0.15f, 0.39f}, {1, -6, -3}, G3SightLine, -0.05f,
                       G3HoloHeight + RifleKit::kHoloDotHeight, -0.08f);
    e.upgradeParts = {"HolographicSight", "ExMag", "Grip"};
    e.replacedParts = {"Mag"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalMag", "Mag"}};
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.35f;
    e.sounds = RifleSounds("g3", "g3", "g3_bolt");
    return e;
}
WeaponSounds BoltSounds(const std::string& weapon)
{
    WeaponSounds sounds = RifleSounds(weapon, "bolt", "bolt_back");
    sounds.insert(sounds.end() - 1, {"m_BoltForwardedSound", {"bolt_forward"}});
    return sounds;
}

/// A bolt-action rifle whose scope takes the iron sights' place: aimed through the scope,
/// the eye sits behind its eyepiece.
WeaponArtEntry BoltEntry(std::string name, float z, float ironHeight, float scopeAxis, float scopeBack)
{
    WeaponArtEntry e;
    e.name = std::move(name);
    e.pose = SightPose({0.125f, -0.14f, z}, {1, -5, -3}, ironHeight, -0.05f, scopeAxis, scopeBack);
    e.flashes = {{"MuzzleFlash", "Muzzle"}};
    e.flashScale = 1.4f;
    return e;
}

WeaponArtEntry HuntingRifle()
{
    WeaponArtEntry e = BoltEntry("HuntingRifle", 0.4f, HuntingSightLine, ActionScopeAxis, -0.12f);
    e.build = BuildHuntingRifle;
    e.hands = AddHuntingRifleHands;
    e.states = HuntingRifleStates;
    e.upgradeParts = {"TelescopicScope", "ExMag"};
    e.replacedParts = {"IronSight", "Mag"};
    e.partNames = {{"Scope", "TelescopicScope"}, {"OriginalSight", "IronSight"}, {"OriginalMag", "Mag"}};
    e.sounds = BoltSounds("hunting");
    return e;
}

WeaponArtEntry M24()
{
    WeaponArtEntry e = BoltEntry("M24", 0.39f, M24SightLine, ActionScopeAxis, -0.1f);
    e.build = BuildM24;
    e.hands = AddM24Hands;
    e.states = M24States;
    e.upgradeParts = {"TelescopicScope", "ExMag", "HologramSight"};
    e.replacedParts = {"IronSight", "OrigMag"};
    e.partNames = {{"Scope", "TelescopicScope"}, {"OriginalSight", "IronSight"}, {"OriginalMag", "OrigMag"}};
    e.sounds = BoltSounds("m24");
    return e;
}

WeaponArtEntry AWM()
{
    WeaponArtEntry e = BoltEntry("AWM", 0.38f, AwmSightLine, AwmScopeAxis, -0.1f);
    e.build = BuildAWM;
    e.hands = AddAWMHands;
    e.states = AWMStates;
    e.upgradeParts = {"TelescopicScope", "Muzzlebrake"};
    e.replacedParts = {"IronSights", "OriginalMB"};
    e.partNames = {{"Scope", "TelescopicScope"},
                   {"OriginalSight", "IronSights"},
                   {"OriginalMuzzlebrake", "OriginalMB"},
                   {"NewMuzzlebrake", "Muzzlebrake"}};
    e.flashScale = 1.5f;
    e.sounds = BoltSounds("awm");
    return e;
}
} // namespace

void AddRifleWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(AKS74U());
    entries.push_back(AKM());
    entries.push_back(M16A4());
    entries.push_back(MK18());
    entries.push_back(RecAR15());
    entries.push_back(MK18MOD1());
    entries.push_back(AK12());
    entries.push_back(AN94());
    entries.push_back(SVD());
    entries.push_back(M14());
    entries.push_back(M1Carbine());
    entries.push_back(RDB());
    entries.push_back(G3());
    entries.push_back(HuntingRifle());
    entries.push_back(M24());
    entries.push_back(AWM());
}
