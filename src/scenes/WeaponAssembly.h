#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class GameObject;
}

class WeaponBase;

/// Makes a held weapon of the match from its model: a tree of named parts whose animator the
/// art has set up. Adds the weapon's model class, three sound channels, the look-follow
/// rotator, the first bob style, the sway and exactly the upgrades of the weapon's profile
/// slots; finds the muzzle "ShootPoint", the case point "CaseSpawnPoint" and the flash
/// "MuzzleFlash", and each upgrade's parts by their field names with a capital (the grip's
/// "Grip", the long barrel's "OriginalBarrel", "LongBarrel" and "LongBarrelFlash"...) and the
/// RPG-7's two warheads "WarheadPG7" and "WarheadPG7VR", under the name the weapon's art gives
/// such a part (`WeaponPartName`); then
/// puts on the numbers of `weapons`/<name>.json. A missing part that a rule needs raises a
/// format error naming the model and the part. Sounds stay the caller's. Call inside a build
/// scope; the weapon is left inactive, as the manager wants it.
class WeaponAssembly
{
public:
    static WeaponBase& Assemble(engine::GameObject& model, std::string_view name,
                                const std::filesystem::path& weapons);

    /// Sound names by the rules' field name ("fireSounds", "maginSound", "hitSounds"...).
    using SoundNames = std::vector<std::pair<std::string, std::vector<std::string>>>;
    /// Puts the clips named in `sounds` (found by `find`) into the weapon's fields of those
    /// names. A field that the weapon's class lacks, or a one-clip field given several clips,
    /// raises a format error naming the weapon and the field.
    static void AssignSounds(WeaponBase& weapon, std::string_view name, const SoundNames& sounds,
                             const std::function<engine::AudioClipPtr(const std::string&)>& find);
};
