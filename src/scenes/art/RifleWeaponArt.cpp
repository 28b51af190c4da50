#include "scenes/art/WeaponArtRegistry.h"

// Assault rifles, marksman and sniper rifles.

void AddRifleWeaponArt(std::vector<WeaponArtEntry>& /*entries*/) {}
