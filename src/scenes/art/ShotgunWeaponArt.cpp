#include "scenes/art/ShotgunParts.h"
#include "scenes/art/WeaponArtRegistry.h"

// Shotguns and the crossbow.

namespace
{
/// The sounds every pump gun plays, by its own prefix: the shot in two takes, the dry click,
/// the shell thumbed in, the pump (also heard at the draw).
std::vector<std::pair<std::string, std::vector<std::string>>> PumpSounds(const std::string& prefix)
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
} // namespace

void AddShotgunWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(SG500());
}
