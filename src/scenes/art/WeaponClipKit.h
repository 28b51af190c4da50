#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class AnimationClip;
struct ModelPart;
} // namespace engine

class ClipMaker;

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
/// The kick of one shot, `length` s: back by `kick` m and muzzle up by `climb` degrees.
Clip Kick(const engine::ModelPart& pivot, const std::string& name, float length, float kick, float climb,
          const Hold& more);
} // namespace WeaponClipKit
