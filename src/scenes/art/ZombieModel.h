#pragma once

#include "scenes/art/ZombieLook.h"

#include <memory>
#include <string_view>

namespace engine
{
class Model;
}

/// Builds a zombie as a jointed figure from its look: a tree of named parts that the zombie's
/// clips move by path, with its feet at the origin, facing +Z.
///
///     Body                   at the feet; the bob, the lunges and the falls move it
///       Hips                 pelvis
///         Waist              the look's stoop (never animated)
///           Spine            trunk
///             Neck           the look's head tilt (never animated)
///               HeadMesh     skull and face; hidden when the head comes off
///                 Jaw, Eyes
///             LeftArm, RightArm          upper arms, hanging at rest
///               LeftForearm, RightForearm
///         LeftLeg, RightLeg              thighs
///           LeftShin, RightShin
///
/// The heights of the joints scale with `ZombieLook::height`; `JointHeight` gives the ones
/// that the hit zones follow.
class ZombieModel
{
public:
    /// A new, finished model (occlusion baked against the ground).
    static std::unique_ptr<engine::Model> Build(const ZombieLook& look);
    /// The finished model of a pool name, built once and shared by every copy until the
    /// engine shuts down.
    static engine::Model& Shared(std::string_view name);

    /// Rest heights above the feet, for a look of `height` 1.
    static constexpr float kHips = 0.98f;
    static constexpr float kSpine = 0.08f;
    static constexpr float kNeck = 0.56f;
    static constexpr float kShoulder = 0.46f;
    static constexpr float kHip = -0.06f;
    static constexpr float kThigh = 0.44f;
};

/// What every zombie figure's wounds are painted with, and the shading of its tones.
namespace ZombiePaint
{
inline constexpr engine::Color kWound = engine::Color::Rgb(0x6E1414);
inline constexpr engine::Color kBlood = engine::Color::Rgb(0x4A0C0E);
inline constexpr engine::Color kTeeth = engine::Color::Rgb(0xC8BE96);

/// A tone darkened (f below 1) or lit (above 1), its alpha kept.
constexpr engine::Color Shade(engine::Color c, float f)
{
    return {c.r * f, c.g * f, c.b * f, c.a};
}
} // namespace ZombiePaint
