#pragma once

#include <glm/glm.hpp>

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

class ClipMaker;
struct WeaponState;

// Motions of the whole held view that every weapon shares, each with a hook for the weapon's
// own parts (a cocked hammer, the support hand on a foregrip...), which receives the clip
// being made.
namespace WeaponClipKit
{
using Clip = std::shared_ptr<engine::AnimationClip>;
using Hold = std::function<void(ClipMaker&)>;

/// The breathing sway at rest, 3.2 s, looping.
Clip Idle(const engine::ModelPart& pivot, const std::string& name, const Hold& hold);
/// Up from below into the rest pose over `length` s; fires "OnDraw" at its start.
Clip Draw(const engine::ModelPart& pivot, const std::string& name, float length, const Hold& more);
/// The sprint: the view moved to `place` and turned by `turn` (degrees), bouncing with the
/// stride, 0.66 s, looping.
Clip Run(const engine::ModelPart& pivot, const std::string& name, glm::vec3 place, glm::vec3 turn,
         const Hold& hold);
/// The states of a gun with one clip for a shot and one for a reload: "Idle", "Draw" (up in
/// `drawLength` s), "Fire", "Reload" (its speed scaled by "ReloadSpeed") and "RunIdle" (the
/// sprint at `runPlace`, turned by `runTurn`).
std::vector<WeaponState> GunStates(const engine::ModelPart& pivot, float drawLength, Clip fire, Clip reload,
                                   glm::vec3 runPlace, glm::vec3 runTurn);

/// Keys that hold `value` from `from` to `to` and 0 outside, jumping between them (for a part
/// that appears in the hand or drops out of sight): a smooth curve overshoots next to a jump,
/// so each side of one is held by two equal keys.
std::vector<std::pair<float, float>> Held(float from, float to, float length, float value);

/// A path of offsets from rest (or of turns, in degrees) at times, for a part moved on all
/// three axes.
using Path = std::vector<std::pair<float, glm::vec3>>;
/// Moves (`turn`: turns) `part` along `path`, axis by axis; an axis that stays at 0 gets no
/// track.
void Along(ClipMaker& c, const std::string& part, const Path& path, bool turn = false);

/// A magazine change in the support hand: the hand goes from its place to the magazine, pulls it
/// out of the well and down out of sight, comes back up with the fresh one in the same grasp and
/// seats it. Offsets are from rest, in the pivot's space (the magazines hang straight under
/// "Weapon", which sits at the pivot's origin).
struct MagazineCarry
{
    /// Every magazine part (paths under the pivot) that rides in the hand.
    std::vector<std::string> magazines;
    /// Where the hand must be, from its own rest, to hold the seated magazine.
    glm::vec3 handToMag{0, -0.14f, -0.13f};
    /// The way out of the well and how far the hand takes it, which puts it out of sight.
    glm::vec3 out{0, -1, 0};
    float drop = 0.32f;
    /// The hand's own rest (below the view when a foregrip holds the gun instead).
    glm::vec3 rest{0};
    /// Times: the hand leaves its place, closes on the magazine, the catch lets it go
    /// ("OnMagOut"), it is out of sight, the fresh one comes back into the well and is seated
    /// ("OnMagIn").
    float leave = 0.12f;
    float grasp = 0.38f;
    float release = 0.46f;
    float below = 0.72f;
    float back = 0.92f;
    float seat = 1.3f;
};
/// The hand's path from rest to the seated magazine, where the caller takes it on, and the
/// magazines' keys, which follow the hand while it holds them. Fires "OnMagOut" and "OnMagIn".
Path CarryMagazine(ClipMaker& c, const MagazineCarry& carry);

/// The kick of one shot, `length` s: back by `kick` m and muzzle up by `climb` degrees.
Clip Kick(const engine::ModelPart& pivot, const std::string& name, float length, float kick, float climb,
          const Hold& more);
} // namespace WeaponClipKit
