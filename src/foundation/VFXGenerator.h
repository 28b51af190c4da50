#pragma once

#include "foundation/HitSurface.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace TessarokGame
{

enum class BloodType
{
    Blood = 0,
    Spark = 1
};

namespace VFX
{
/// Places short-lived effects from their pools and hands them back after a fixed time.
class VFXGenerator
{
public:
    /// Blood sounds as flesh struck; a spark (armour) as metal.
    static void CreateBlood(BloodType type, const glm::vec3& position, const glm::quat& rotation);
    /// A spark turned so that its forward axis lies along the surface normal, coloured for
    /// `surface` and sounding as it from the hit point.
    static void CreateRicochet(const glm::vec3& position, const glm::vec3& normal,
                               HitSurface surface = HitSurface::Concrete);
    /// The surface of what a shot struck, untagged colliders counting as the map's ground.
    static HitSurface SurfaceOf(const engine::GameObject& struck);
    /// The surface that untagged colliders count as: the map's ground ("sand", "concrete", ...).
    /// Set as a match is built, which also forgets the hits heard before it.
    static void SetGround(std::string_view ground);
    static void CreateExplosion(const glm::vec3& position, const glm::quat& rotation, float scale);
    static void CreateFlashbangExplosion(const glm::vec3& position, const glm::quat& rotation);
};
} // namespace VFX
} // namespace TessarokGame
