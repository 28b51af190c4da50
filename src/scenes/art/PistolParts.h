#pragma once

struct WeaponArtEntry;

// The held pistols, revolvers and submachine guns, each a whole registry entry: its model
// (in the weapon's own space, WeaponParts.h), hands, pose, states, upgrade parts and sounds.

WeaponArtEntry Glock17Art();
WeaponArtEntry M1911Art();
WeaponArtEntry PPKArt();
WeaponArtEntry USPArt();
WeaponArtEntry DesertEagleArt();
WeaponArtEntry BugKillerMK1Art();
WeaponArtEntry M500Art();
WeaponArtEntry JudgeArt();
WeaponArtEntry MP40Art();
WeaponArtEntry MP5KArt();
WeaponArtEntry Mac10Art();
WeaponArtEntry M12Art();
WeaponArtEntry MPXArt();
WeaponArtEntry ThompsonArt();
WeaponArtEntry VityazArt();
WeaponArtEntry P90Art();
WeaponArtEntry UMP45Art();
WeaponArtEntry KrissVectorArt();
WeaponArtEntry EvoArt();
