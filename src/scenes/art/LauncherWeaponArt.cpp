#include "scenes/art/WeaponArtRegistry.h"

// Launchers, placed charges and the tranquilizer guns.

void AddLauncherWeaponArt(std::vector<WeaponArtEntry>& /*entries*/) {}
