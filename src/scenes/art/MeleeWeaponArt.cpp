#include "scenes/art/MeleeParts.h"
#include "scenes/art/WeaponArtRegistry.h"

// Melee weapons besides the knife.

namespace
{
/// A two-handed weapon with its swings ("Fire", "Fire2") and its sounds by prefix: the swing
/// heard at each attack, the blow heard on each zombie struck.
WeaponArtEntry TwoHanded(const std::string& name, const std::string& prefix)
{
    WeaponArtEntry e;
    e.name = name;
    e.floats = {"AttackSpeed"};
    e.sounds = {{"fireSounds", {prefix + "_swing_1", prefix + "_swing_2"}},
                {"hitSounds", {prefix + "_hit_1", prefix + "_hit_2"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
} // namespace

void AddMeleeWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    WeaponArtEntry bat = TwoHanded("ColdSteelBat", "bat");
    bat.build = BuildColdSteelBat;
    bat.hands = AddColdSteelBatHands;
    bat.states = ColdSteelBatStates;
    bat.pose = ColdSteelBatPose();
    entries.push_back(bat);

    WeaponArtEntry axe = TwoHanded("FireAxe", "axe");
    axe.build = BuildFireAxe;
    axe.hands = AddFireAxeHands;
    axe.states = FireAxeStates;
    axe.pose = FireAxePose();
    entries.push_back(axe);

    WeaponArtEntry hammer = TwoHanded("Sledgehammer", "sledge");
    hammer.build = BuildSledgehammer;
    hammer.hands = AddSledgehammerHands;
    hammer.states = SledgehammerStates;
    hammer.pose = SledgehammerPose();
    entries.push_back(hammer);
}
