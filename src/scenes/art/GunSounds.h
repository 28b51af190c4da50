#pragma once

#include <string>
#include <utility>
#include <vector>

// The sound lists of the guns' art entries (`WeaponArtEntry::sounds`), by the rules' field names.

using WeaponSounds = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// A magazine-fed gun's sounds: its shot in two takes ("<shot>_shot_1", "<shot>_shot_2"), the dry
/// trigger, the magazine out and in, the bolt or slide worked by hand, and the draw.
inline WeaponSounds MagazineGunSounds(const std::string& shot, const std::string& dry,
                                      const std::string& magOut, const std::string& magIn,
                                      const std::string& bolt, const std::string& draw)
{
    return {{"fireSounds", {shot + "_shot_1", shot + "_shot_2"}},
            {"dryFireSound", {dry}},
            {"magoutSound", {magOut}},
            {"maginSound", {magIn}},
            {"boltSound", {bolt}},
            {"drawSound", {draw}}};
}

/// The same for a gun whose sounds are all its own ("<name>_dry", "<name>_mag_out",
/// "<name>_mag_in", "<name>_<action>" with `action` "slide" or "bolt") and that draws with the
/// common draw; `suppressed` adds the shot through its suppressor upgrade
/// ("<name>_shot_suppressed").
inline WeaponSounds OwnGunSounds(const std::string& name, const std::string& action, bool suppressed = false)
{
    WeaponSounds sounds = MagazineGunSounds(name, name + "_dry", name + "_mag_out", name + "_mag_in",
                                            name + "_" + action, "weapon_draw");
    if (suppressed)
        sounds.insert(sounds.begin() + 1, {"Suppressor.fireSound", {name + "_shot_suppressed"}});
    return sounds;
}

/// A break-open launcher's sounds, all its own but the common draw: the shot in two takes, the
/// dry trigger, the barrel opened ("<name>_open"), the spent case out ("<name>_case_out"), the
/// round in ("<name>_round_in") and the barrel closed ("<name>_close").
inline WeaponSounds BreakOpenSounds(const std::string& name)
{
    return {{"fireSounds", {name + "_shot_1", name + "_shot_2"}},
            {"dryFireSound", {name + "_dry"}},
            {"m_BarrelOpenSound", {name + "_open"}},
            {"magoutSound", {name + "_case_out"}},
            {"maginSound", {name + "_round_in"}},
            {"m_BarrelCloseSound", {name + "_close"}},
            {"drawSound", {"weapon_draw"}}};
}
