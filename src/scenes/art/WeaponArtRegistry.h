#pragma once

#include "scenes/art/WeaponArt.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class AnimationClip;
struct ModelPart;
} // namespace engine

/// One state of a held weapon's animator: its name as the weapon's rules request it, its clip,
/// and the float parameter that scales its speed ("" for none). A state named "Idle..." loops
/// and is where the others return (the one with the same suffix: "FireGrip" returns to
/// "IdleGrip"); "RunIdle..." is held only while requested.
struct WeaponState
{
    std::string name;
    std::shared_ptr<engine::AnimationClip> clip;
    std::string speedParameter;
};

/// Everything the game knows about one held weapon's art. Each family of weapons fills its
/// entries in its own file (see the `Add...WeaponArt` functions below).
struct WeaponArtEntry
{
    using Build = std::function<void(engine::ModelPart& weapon)>;
    using Hands = std::function<void(engine::ModelPart& pivot)>;
    using States = std::function<std::vector<WeaponState>(const engine::ModelPart& pivot)>;

    std::string name;
    /// Builds the weapon's parts into `weapon`, in its own space (WeaponParts.h).
    Build build;
    /// Builds the gloved hands and forearms into the view's "Pivot" (which holds "Weapon").
    Hands hands;
    WeaponViewPose pose;
    /// The animator's states, made from the finished view model ("Pivot").
    States states;
    /// One-shot states that come to rest in another idle than the one of their suffix, as
    /// (state, idle): a thrown charge leaves the hand empty ("Fire" rests in "IdleEmpty") until
    /// the reload brings the next one up.
    std::vector<std::pair<std::string, std::string>> restAfter;
    /// Float parameters of the animator besides "ReloadSpeed" (the melee "AttackSpeed").
    std::vector<std::string> floats;
    /// Parts under "Weapon" that only an upgrade shows: hidden when the view is made.
    std::vector<std::string> upgradeParts;
    /// Parts under "Weapon" that an upgrade hides (the standard sight, barrel or magazine).
    std::vector<std::string> replacedParts;
    /// The parts that the weapon's rules look up by a name of their own (the upgrades' fields:
    /// "Grip", "OriginalSight"...) and that this model carries under another (the armory's
    /// child names: "ForeGrip", "DefaultSight"...), as (rule name, part name).
    std::vector<std::pair<std::string, std::string>> partNames;
    /// Muzzle flashes, as (flash name, path of the muzzle part under "Weapon"): the flash
    /// object is made at that muzzle. Melee weapons have none.
    std::vector<std::pair<std::string, std::string>> flashes;
    /// Size of the muzzle flash and its light: 1 for a carbine, more for a magnum or a shotgun.
    float flashScale = 1;
    /// The weapon's sounds by the rules' field name ("fireSounds", "dryFireSound",
    /// "magoutSound", "maginSound", "boltSound", "drawSound", "hitSounds",
    /// "pullingHammerSound", ...), each a list of sound names of the sound library.
    std::vector<std::pair<std::string, std::vector<std::string>>> sounds;
};

/// A gun's entry: its name, the model, hands and states of its art file, its view pose, and one
/// muzzle flash ("MuzzleFlash" at "Muzzle") of size `flashScale`. The caller adds the upgrades'
/// parts and the sounds.
WeaponArtEntry GunArtEntry(std::string name, WeaponArtEntry::Build build, WeaponArtEntry::Hands hands,
                           WeaponArtEntry::States states, const WeaponViewPose& pose, float flashScale);

/// Every held weapon with art, in the order the families were added. Built once per run.
const std::vector<WeaponArtEntry>& WeaponArtEntries();
/// Throws `Exception` for a name without art.
const WeaponArtEntry& GetWeaponArt(std::string_view weaponName);

// The families. Each appends its weapons' entries.
void AddStarterWeaponArt(std::vector<WeaponArtEntry>& entries);
void AddPistolWeaponArt(std::vector<WeaponArtEntry>& entries);
void AddRifleWeaponArt(std::vector<WeaponArtEntry>& entries);
void AddShotgunWeaponArt(std::vector<WeaponArtEntry>& entries);
void AddMeleeWeaponArt(std::vector<WeaponArtEntry>& entries);
void AddLauncherWeaponArt(std::vector<WeaponArtEntry>& entries);
void AddEquipmentWeaponArt(std::vector<WeaponArtEntry>& entries);
