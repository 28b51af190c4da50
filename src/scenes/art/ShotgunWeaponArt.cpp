#include "scenes/art/WeaponArtRegistry.h"

// Shotguns and the crossbow.

void AddShotgunWeaponArt(std::vector<WeaponArtEntry>& /*entries*/) {}
