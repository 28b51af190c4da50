#include "scenes/art/WeaponArtRegistry.h"

// Melee weapons besides the knife.

void AddMeleeWeaponArt(std::vector<WeaponArtEntry>& /*entries*/) {}
