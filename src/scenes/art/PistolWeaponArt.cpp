#include "scenes/art/WeaponArtRegistry.h"

// Pistols, revolvers and submachine guns.

void AddPistolWeaponArt(std::vector<WeaponArtEntry>& /*entries*/) {}
