#include "scenes/art/EquipmentParts.h"
#include "scenes/art/WeaponArtRegistry.h"

// The tranquilizer guns and the placed charges.

void AddEquipmentWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(TranquilizerArt());
    entries.push_back(TranquilizerRifleArt());
    entries.push_back(C4Art());
    entries.push_back(ClaymoreArt());
}
