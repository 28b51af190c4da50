#include "foundation/VFXGenerator.h"

#include "foundation/PoolManager.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"

#include <glm/gtx/quaternion.hpp>

namespace TessarokGame::VFX
{
namespace
{
PoolManager& Pools()
{
    auto* pools = PoolManager::Instance();
    if (!pools)
        throw engine::MissingReference("No PoolManager is ready in this scene.");
    return *pools;
}
} // namespace

void VFXGenerator::CreateBlood(BloodType type, const glm::vec3& position, const glm::quat& rotation)
{
    const char* pool = nullptr;
    switch (type)
    {
    case BloodType::Blood:
        pool = "Blood";
        break;
    case BloodType::Spark:
        pool = "Spark";
        break;
    default:
        throw engine::Exception("Invalid Blood Type");
    }
    auto& copy = Pools().Get(pool, position, rotation);
    Pools().Return(copy, 1);
}

void VFXGenerator::CreateRicochet(const glm::vec3& position, const glm::vec3& normal)
{
    glm::vec3 n = glm::length(normal) > 1e-6f ? glm::normalize(normal) : glm::vec3(0, 0, 1);
    glm::quat rotation = glm::rotation(glm::vec3(0, 0, 1), n);
    auto& copy = Pools().Get("Spark", position, rotation);
    Pools().Return(copy, 1);
}

void VFXGenerator::CreateExplosion(const glm::vec3& position, const glm::quat& rotation, float scale)
{
    auto& copy = Pools().Get("Explosion", position, rotation);
    copy.GetTransform().SetLocalScale(glm::vec3(scale));
    Pools().Return(copy, 2);
}

void VFXGenerator::CreateFlashbangExplosion(const glm::vec3& position, const glm::quat& rotation)
{
    auto& copy = Pools().Get("FlashbangExplosion", position, rotation);
    Pools().Return(copy, 2);
}

} // namespace TessarokGame::VFX
