/*
 * Describes three starter weapons as registry entries and appends them to the caller's list. Each
 * entry ties a weapon's build, hands and states functions to its pose and sounds. The two guns
 * start from GunArtEntry and add their upgrade parts, while the knife fills a bare entry field by
 * field.
 */
#include "scenes/art/GunSounds.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponParts.h"

namespace
{
WeaponArtEntry Colt9mmSMG()
{
    // Aimed: the sight line (0.062 above the bore) on the eye's axis, centred, with the eye a
    // hand's breadth behind the rear aperture so that its ring frames the front post.
    WeaponArtEntry e =
        GunArtEntry("Colt9mmSMG", BuildColt9mmSMG, AddColt9mmSMGHands, Colt9mmSMGStates,
                    SightPose({0.125f, -0.155f, 0.43f}, {1, -8, -3}, 0.062f, -0.2f, 0.052f, -0.06f), 1);
    // Only the sight takes another part's place; the foregrip is added with nothing removed.
    e.upgradeParts = {"ForeGrip", "HolographicSight"};
    e.replacedParts = {"DefaultSight"};
    e.partNames = {
        {"Grip", "ForeGrip"}, {"OriginalSight", "DefaultSight"}, {"HologramSight", "HolographicSight"}};
    e.sounds = OwnGunSounds("colt9mm", "bolt");
    return e;
}

WeaponArtEntry M36()
{
    WeaponArtEntry e = GunArtEntry("M36", BuildM36, AddM36Hands, M36States,
                                   HandgunPose({0.085f, -0.08f, 0.39f}, {1, -1.5f, 0}, 0.013f), 1.3f);
    e.upgradeParts = {"LongBarrel", "FastFireNew"};
    e.replacedParts = {"ShortBarrel", "FastFireOriginal"};
    e.partNames = {{"OriginalBarrel", "ShortBarrel"}};
    // Appended rather than assigned, so any flash already set by GunArtEntry stays.
    e.flashes.push_back({"LongBarrelFlash", "LongBarrel/Muzzle"});
    // The cylinder goes by a magazine gun's keys: magoutSound is its opening, boltSound its
    // closing.
    e.sounds = {{"fireSounds", {"m36_shot_1", "m36_shot_2"}}, {"dryFireSound", {"m36_dry"}},
                {"pullingHammerSound", {"m36_hammer"}},       {"magoutSound", {"m36_cylinder_open"}},
                {"bulletsOutSound", {"m36_bullets_out"}},     {"maginSound", {"m36_load"}},
                {"boltSound", {"m36_cylinder_close"}},        {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry M9Knife()
{
    WeaponArtEntry e;
    e.name = "M9Knife";
    e.build = BuildM9Knife;
    e.hands = AddM9KnifeHands;
    e.states = M9KnifeStates;
    e.pose.position = {0.15f, -0.125f, 0.32f};
    e.pose.euler = {-22, -14, -12};
    // The same name stands beside "Fire" and "Fire2" in M9KnifeStates, so they must change
    // together.
    e.floats = {"AttackSpeed"};
    e.sounds = {{"fireSounds", {"knife_swing_1", "knife_swing_2"}},
                {"hitSounds", {"knife_hit_flesh_1", "knife_hit_flesh_2"}},
                {"drawSound", {"knife_draw"}}};
    return e;
}
} // namespace

void AddStarterWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    // Nothing is cleared or checked for duplicates, so a second call would add the same three
    // again.
    entries.push_back(Colt9mmSMG());
    entries.push_back(M36());
    entries.push_back(M9Knife());
}
