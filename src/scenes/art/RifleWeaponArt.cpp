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
    WeaponArtEntry e = GunArtEntry("AKS74U", BuildAKS74U, AddAKS74UHands, AKS74UStates,
                                   SightPose({0.125f, -0.15f, 0.42f}, {1, -6, -3}, AkSightLine, -0.04f,
                                             0.038f + RifleKit::kHoloDotHeight, -0.08f),
                                   1.15f);
    e.upgradeParts = {"Stock", "HolographicSight"};
    e.partNames = {{"NewStock", "Stock"}, {"HologramSight", "HolographicSight"}};
    e.sounds = AkSounds("aks74u");
    return e;
}

WeaponArtEntry AKM()
{
    WeaponArtEntry e = GunArtEntry("AKM", BuildAKM, AddAKMHands, AKMStates,
                                   SightPose({0.125f, -0.15f, 0.4f}, {1, -6, -3}, AkSightLine, -0.04f,
                                             0.038f + RifleKit::kHoloDotHeight, -0.08f),
                                   1.3f);
    e.upgradeParts = {"Grip", "HolographicSight", "NewBody"};
    e.replacedParts = {"OriginalBody"};
    e.partNames = {{"HologramSight", "HolographicSight"}};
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
    WeaponArtEntry e = GunArtEntry("AK12", BuildAK12, AddAK12Hands, AK12States,
                                   SightPose({0.125f, -0.155f, 0.41f}, {1, -6, -3}, Ak12SightLine, -0.05f,
                                             0.04f + RifleKit::kHoloDotHeight, -0.08f),
                                   1.15f);
    e.upgradeParts = {"Grip", "HolographicSight"};
    e.replacedParts = {"RearSight"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalSight", "RearSight"}};
    e.sounds = AkSounds("ak12");
    return e;
}

WeaponArtEntry AN94()
{
    WeaponArtEntry e = GunArtEntry("AN94", BuildAN94, AddAN94Hands, AN94States,
                                   SightPose({0.125f, -0.15f, 0.4f}, {1, -6, -3}, An94SightLine, -0.05f,
                                             0.038f + RifleKit::kHoloDotHeight, -0.08f),
                                   1.15f);
    e.upgradeParts = {"HolographicSight", "ExMag"};
    e.replacedParts = {"Mag"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalMag", "Mag"}};
    e.sounds = AkSounds("an94");
    return e;
}

WeaponArtEntry SVD()
{
    WeaponArtEntry e = GunArtEntry("SVD", BuildSVD, AddSVDHands, SVDStates,
                                   SightPose({0.125f, -0.145f, 0.4f}, {1, -5, -3}, AkSightLine, -0.05f,
                                             SvdScopeBase + RifleKit::kScopeAxisHeight, -0.1f),
                                   1.35f);
    e.upgradeParts = {"CheekPad", "TelescopicScope"};
    e.partNames = {{"Scope", "TelescopicScope"}};
    e.sounds = AkSounds("svd");
    return e;
}

WeaponSounds DmrSounds(const std::string& weapon)
{
    return RifleSounds(weapon, "g3", "dmr_op_rod");
}

WeaponArtEntry M14()
{
    WeaponArtEntry e = GunArtEntry("M14", BuildM14, AddM14Hands, M14States,
                                   SightPose({0.125f, -0.145f, 0.4f}, {1, -5, -3}, M14SightLine, -0.05f,
                                             M14PrismBase + PrismAxis, -0.09f),
                                   1.35f);
    e.upgradeParts = {"ACOG", "ExMag"};
    e.replacedParts = {"OrigMag"};
    e.partNames = {{"HologramSight", "ACOG"}, {"OriginalMag", "OrigMag"}};
    e.sounds = DmrSounds("m14");
    return e;
}

WeaponArtEntry M1Carbine()
{
    WeaponArtEntry e = GunArtEntry("M1Carbine", BuildM1Carbine, AddM1CarbineHands, M1CarbineStates,
                                   SightPose({0.125f, -0.14f, 0.42f}, {1, -5, -3}, M1CarbineSightLine, -0.05f,
                                             M1CarbineHoloBase + RifleKit::kHoloDotHeight, -0.08f),
                                   1.0f);
    e.upgradeParts = {"HologramSight", "ExMag"};
    e.replacedParts = {"Mag"};
    e.partNames = {{"OriginalMag", "Mag"}};
    e.sounds = DmrSounds("m1carbine");
    return e;
}

WeaponArtEntry RDB()
{
    WeaponArtEntry e = GunArtEntry("RDB", BuildRDB, AddRDBHands, RDBStates,
                                   SightPose({0.125f, -0.15f, 0.45f}, {1, -6, -3}, RdbSightLine, -0.05f,
                                             RdbPrismBase + PrismAxis, -0.09f),
                                   1.15f);
    e.upgradeParts = {"ACOG", "ExMag"};
    e.replacedParts = {"IronSight", "OrigMag"};
    e.partNames = {{"HologramSight", "ACOG"}, {"OriginalSight", "IronSight"}, {"OriginalMag", "OrigMag"}};
    e.sounds = ArSounds("rdb");
    return e;
}

WeaponArtEntry ArEntry(std::string name, WeaponArtEntry::Build build, WeaponArtEntry::Hands hands,
                       WeaponArtEntry::States states, float z, float flashScale)
{
    WeaponArtEntry e = GunArtEntry(
        std::move(name), std::move(build), std::move(hands), std::move(states),
        SightPose({0.125f, -0.155f, z}, {1, -7, -3}, ArSightLine, -0.05f, ArSightLine, -0.07f), flashScale);
    e.upgradeParts = {"Grip", "HolographicSight"};
    e.replacedParts = {"RearSight"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalSight", "RearSight"}};
    std::string sound = e.name;
    for (char& c : sound)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    e.sounds = ArSounds(sound);
    return e;
}

WeaponArtEntry M16A4()
{
    return ArEntry("M16A4", BuildM16A4, AddM16A4Hands, M16A4States, 0.4f, 1.3f);
}

WeaponArtEntry MK18()
{
    return ArEntry("MK18", BuildMK18, AddMK18Hands, MK18States, 0.42f, 1.15f);
}

WeaponArtEntry MK18MOD1()
{
    WeaponArtEntry e = ArEntry("MK18MOD1", BuildMK18MOD1, AddMK18MOD1Hands, MK18MOD1States, 0.42f, 1.15f);
    e.upgradeParts = {"Grip", "HologramSight"};
    e.replacedParts = {"OriginalSights"};
    e.partNames = {{"OriginalSight", "OriginalSights"}};
    return e;
}

WeaponArtEntry RecAR15()
{
    WeaponArtEntry e = ArEntry("RecAR15", BuildRecAR15, AddRecAR15Hands, RecAR15States, 0.41f, 1.25f);
    // No upgrades: its own sights only.
    e.upgradeParts = {};
    e.replacedParts = {};
    e.partNames = {};
    e.pose.upgradeSightOffset = e.pose.ironSightOffset;
    return e;
}
WeaponArtEntry G3()
{
    WeaponArtEntry e = GunArtEntry("G3", BuildG3, AddG3Hands, G3States,
                                   SightPose({0.125f, -0.15f, 0.39f}, {1, -6, -3}, G3SightLine, -0.05f,
                                             G3HoloHeight + RifleKit::kHoloDotHeight, -0.08f),
                                   1.35f);
    e.upgradeParts = {"HolographicSight", "ExMag", "Grip"};
    e.replacedParts = {"Mag"};
    e.partNames = {{"HologramSight", "HolographicSight"}, {"OriginalMag", "Mag"}};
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
WeaponArtEntry BoltEntry(std::string name, WeaponArtEntry::Build build, WeaponArtEntry::Hands hands,
                         WeaponArtEntry::States states, float z, float ironHeight, float scopeAxis,
                         float scopeBack)
{
    return GunArtEntry(std::move(name), std::move(build), std::move(hands), std::move(states),
                       SightPose({0.125f, -0.14f, z}, {1, -5, -3}, ironHeight, -0.05f, scopeAxis, scopeBack),
                       1.4f);
}

WeaponArtEntry HuntingRifle()
{
    WeaponArtEntry e = BoltEntry("HuntingRifle", BuildHuntingRifle, AddHuntingRifleHands, HuntingRifleStates,
                                 0.4f, HuntingSightLine, ActionScopeAxis, -0.12f);
    e.upgradeParts = {"TelescopicScope", "ExMag"};
    e.replacedParts = {"IronSight", "Mag"};
    e.partNames = {{"Scope", "TelescopicScope"}, {"OriginalSight", "IronSight"}, {"OriginalMag", "Mag"}};
    e.sounds = BoltSounds("hunting");
    return e;
}

WeaponArtEntry M24()
{
    WeaponArtEntry e =
        BoltEntry("M24", BuildM24, AddM24Hands, M24States, 0.39f, M24SightLine, ActionScopeAxis, -0.1f);
    e.upgradeParts = {"TelescopicScope", "ExMag", "HologramSight"};
    e.replacedParts = {"IronSight", "OrigMag"};
    e.partNames = {{"Scope", "TelescopicScope"}, {"OriginalSight", "IronSight"}, {"OriginalMag", "OrigMag"}};
    e.sounds = BoltSounds("m24");
    return e;
}

WeaponArtEntry AWM()
{
    WeaponArtEntry e =
        BoltEntry("AWM", BuildAWM, AddAWMHands, AWMStates, 0.38f, AwmSightLine, AwmScopeAxis, -0.1f);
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
