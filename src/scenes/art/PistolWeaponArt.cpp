/*
 * Appends one finished art entry per handgun or submachine gun to the caller's list, after
 * whatever it already holds. Nothing checks for duplicates, so a second call on the same list
 * would add every entry again.
 */
#include "scenes/art/PistolParts.h"
#include "scenes/art/WeaponArtRegistry.h"

// Pistols, revolvers and submachine guns.

void AddPistolWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(Glock17Art());
    entries.push_back(M1911Art());
    entries.push_back(PPKArt());
    entries.push_back(USPArt());
    entries.push_back(DesertEagleArt());
    entries.push_back(BugKillerMK1Art());
    entries.push_back(M500Art());
    entries.push_back(JudgeArt());
    entries.push_back(MP40Art());
    entries.push_back(MP5KArt());
    entries.push_back(Mac10Art());
    entries.push_back(M12Art());
    entries.push_back(MPXArt());
    entries.push_back(ThompsonArt());
    entries.push_back(VityazArt());
    entries.push_back(P90Art());
    entries.push_back(KrissVectorArt());
    entries.push_back(EvoArt());
    entries.push_back(UMP45Art());
}
