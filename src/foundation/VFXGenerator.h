#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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
    static void CreateBlood(BloodType type, const glm::vec3& position, const glm::quat& rotation);
    /// A spark turned so that its forward axis lies along the surface normal.
    static void CreateRicochet(const glm::vec3& position, const glm::vec3& normal);
    static void CreateExplosion(const glm::vec3& position, const glm::quat& rotation, float scale);
    static void CreateFlashbangExplosion(const glm::vec3& position, const glm::quat& rotation);
};
} // namespace VFX
} // namespace TessarokGame
