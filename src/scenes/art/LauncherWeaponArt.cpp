/*
 * Describes each launcher and special melee weapon as a WeaponArtEntry and appends them to the
 * caller's list. An entry ties together the weapon's builder functions, its view pose, the parts
 * an upgrade brings in or replaces, and its sounds by key. The launchers start from GunArtEntry
 * and then set what is their own, while the melee weapons start from an empty entry. Parts are
 * referred to by name, so these strings have to agree with the names used in the models.
 */
#include "scenes/art/GunSounds.h"
#include "scenes/art/LauncherParts.h"
#include "scenes/art/WeaponArtRegistry.h"

// Launchers and the melee weapons with a second attack.

namespace
{
WeaponArtEntry M79()
{
    // The build, hands and states functions are handed over uncalled, but M79Pose() runs here, so
    // the pose is fixed when the entry is made.
    WeaponArtEntry e = GunArtEntry("M79", BuildM79, AddM79Hands, M79States, M79Pose(), 1.6f);
    e.upgradeParts = {"ShortBarrel", "ShortStock"};
    e.replacedParts = {"OrigBarrel", "OrigStock"};
    // Pairs another name for a part with its name in the model: "NewStock" leads to "ShortStock".
    // The right-hand names appear in the two lists above as well, so a renamed part has to change
    // in both places.
    e.partNames = {
        {"OriginalBarrel", "OrigBarrel"}, {"OriginalStock", "OrigStock"}, {"NewStock", "ShortStock"}};
    // Added with push_back so that flashes already in the entry stay; the short barrel needs its
    // own because its muzzle is a different part.
    e.flashes.push_back({"ShortBarrelFlash", "Barrels/ShortBarrel/Muzzle"});
    e.sounds = BreakOpenSounds("m79");
    return e;
}

WeaponArtEntry GrenadePistol()
{
    WeaponArtEntry e = GunArtEntry("GrenadePistol", BuildGrenadePistol, AddGrenadePistolHands,
                                   GrenadePistolStates, GrenadePistolPose(), 1.4f);
    e.upgradeParts = {"IronSight"};
    e.sounds = BreakOpenSounds("grenade_pistol");
    return e;
}

WeaponArtEntry STKGW()
{
    WeaponArtEntry e = GunArtEntry("STKGW", BuildSTKGW, AddSTKGWHands, STKGWStates, STKGWPose(), 1.7f);
    e.upgradeParts = {"HERounds"};
    e.replacedParts = {"Rounds"};
    e.partNames = {{"OriginalRef", "Rounds"}, {"NewRef", "HERounds"}};
    // The keys speak of a magazine, but this weapon has a cover: "magoutSound" is the cover
    // opening and "maginSound" its closing, with a separate key for the round going in.
    e.sounds = {{"fireSounds", {"stkgw_shot_1", "stkgw_shot_2"}},
                {"dryFireSound", {"stkgw_dry"}},
                {"boltSound", {"stkgw_bolt_back"}},
                {"magoutSound", {"stkgw_cover_open"}},
                {"m_BulletInsertedSound", {"stkgw_round_in"}},
                {"maginSound", {"stkgw_cover_close"}},
                {"m_BoltForwardedSound", {"stkgw_bolt_forward"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry M320()
{
    WeaponArtEntry e = GunArtEntry("M320", BuildM320, AddM320Hands, M320States, M320Pose(), 1.5f);
    // Both parts are plain additions, so there is no replacedParts list to go with them.
    e.upgradeParts = {"IronSight", "Stock"};
    e.partNames = {{"NewStock", "Stock"}};
    e.sounds = BreakOpenSounds("m320");
    return e;
}

WeaponArtEntry XM25()
{
    WeaponArtEntry e = GunArtEntry("XM25", BuildXM25, AddXM25Hands, XM25States, XM25Pose(), 1.3f);
    // Two independent swaps share these lists: the scope for the iron sight, and the
    // high-explosive rounds for the plain ones.
    e.upgradeParts = {"TelescopicScope", "HERounds"};
    e.replacedParts = {"IronSight", "Rounds"};
    e.partNames = {{"Scope", "TelescopicScope"},
                   {"OriginalSight", "IronSight"},
                   {"OriginalRef", "Rounds"},
                   {"NewRef", "HERounds"}};
    e.sounds = OwnGunSounds("xm25", "bolt");
    return e;
}

WeaponArtEntry RPG7()
{
    WeaponArtEntry e = GunArtEntry("RPG7", BuildRPG7, AddRPG7Hands, RPG7States, RPG7Pose(), 1.8f);
    e.upgradeParts = {"PG-7VR"};
    e.replacedParts = {"PG-7"};
    // The model's part names contain a hyphen and the names on the left do not, so the two
    // spellings can't be interchanged.
    e.partNames = {{"WarheadPG7", "PG-7"}, {"WarheadPG7VR", "PG-7VR"}};
    e.sounds = {{"fireSounds", {"rpg7_shot_1", "rpg7_shot_2"}},
                {"dryFireSound", {"rpg7_dry"}},
                {"maginSound", {"rpg7_seat"}},
                {"warheadSpinSound", {"rpg7_spin"}},
                {"boltSound", {"rpg7_cock"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry M72()
{
    WeaponArtEntry e = GunArtEntry("M72", BuildM72, AddM72Hands, M72States, M72Pose(), 1.6f);
    e.upgradeParts = {"HeavyBand"};
    e.replacedParts = {"PlainBand"};
    // The same two keys stand for the rounds in the STKGW and XM25 entries; here they lead to the
    // bands, which mark the load.
    e.partNames = {{"OriginalRef", "PlainBand"}, {"NewRef", "HeavyBand"}};
    e.sounds = {{"fireSounds", {"m72_shot_1", "m72_shot_2"}},
                {"dryFireSound", {"m72_dry"}},
                {"capOpenSound", {"m72_cap"}},
                {"boltSound", {"m72_arm"}},
                {"maginSound", {"m72_extend"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry Warhammer()
{
    // Nothing is filled in beforehand here, so a field not set below keeps its default; there are
    // no upgrade lists or flashes.
    WeaponArtEntry e;
    e.name = "Warhammer";
    e.build = BuildWarhammer;
    e.hands = AddWarhammerHands;
    e.states = WarhammerStates;
    e.pose = WarhammerPose();
    // Both melee entries list this float by name, and none of the launchers' functions here sets
    // one.
    e.floats = {"AttackSpeed"};
    e.sounds = {{"fireSounds", {"warhammer_swing_1", "warhammer_swing_2"}},
                {"hitSounds", {"warhammer_hit_1", "warhammer_hit_2"}},
                {"magoutSound", {"warhammer_charge_out"}},
                {"maginSound", {"warhammer_charge_in"}},
                {"m_ExplosionSoundClip", {"charge_blast"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}

WeaponArtEntry BallisticKnife()
{
    WeaponArtEntry e;
    e.name = "BallisticKnife";
    e.build = BuildBallisticKnife;
    e.hands = AddBallisticKnifeHands;
    e.states = BallisticKnifeStates;
    e.pose = BallisticKnifePose();
    e.floats = {"AttackSpeed"};
    e.sounds = {{"fireSounds", {"knife_swing_1", "knife_swing_2"}},
                {"hitSounds", {"knife_hit_flesh_1", "knife_hit_flesh_2"}},
                {"m_AltFireSound", {"ballistic_knife_shot"}},
                {"maginSound", {"ballistic_knife_latch"}},
                {"drawSound", {"knife_draw"}}};
    return e;
}
} // namespace

// Appends to the list and leaves what it already holds in place; a new weapon needs its own line
// here, or its entry is never made.
void AddLauncherWeaponArt(std::vector<WeaponArtEntry>& entries)
{
    entries.push_back(GrenadePistol());
    entries.push_back(STKGW());
    entries.push_back(M79());
    entries.push_back(M320());
    entries.push_back(XM25());
    entries.push_back(RPG7());
    entries.push_back(M72());
    entries.push_back(Warhammer());
    entries.push_back(BallisticKnife());
}
