#include "foundation/VFXGenerator.h"

#include "foundation/PoolManager.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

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

HitSurface g_Ground = HitSurface::Earth;

/// The last hit heard on each surface. Cleared when a match sets its ground: frame numbers
/// start again with each engine, and a hit left over from an earlier run would silence one
/// of the next on the same frame and spot, and so change what it draws from the random source.
struct LastHeard
{
    std::int64_t frame = -1;
    glm::vec3 position{0};
};
LastHeard g_LastHeard[kHitSurfaceCount];

/// Whether a hit at `position` on `surface` is heard: a shotgun's pellets landing together on
/// one surface make one impact, not a chorus of them.
bool Heard(HitSurface surface, const glm::vec3& position)
{
    constexpr float kTogether = 1.5f;
    LastHeard& l = g_LastHeard[static_cast<std::size_t>(surface)];
    const std::int64_t frame = engine::Time::FrameCount();
    if (l.frame == frame && glm::distance(l.position, position) < kTogether)
        return false;
    l = {frame, position};
    return true;
}

void Show(engine::GameObject& copy, HitSurface surface, const glm::vec3& position)
{
    if (auto* look = copy.GetComponent<HitSurfaceLook>())
        look->Show(surface, Heard(surface, position));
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
    Show(copy, type == BloodType::Blood ? HitSurface::Flesh : HitSurface::Metal, position);
    Pools().Return(copy, 1);
}

void VFXGenerator::CreateRicochet(const glm::vec3& position, const glm::vec3& normal, HitSurface surface)
{
    glm::vec3 n = glm::length(normal) > 1e-6f ? glm::normalize(normal) : glm::vec3(0, 0, 1);
    glm::quat rotation = glm::rotation(glm::vec3(0, 0, 1), n);
    auto& copy = Pools().Get("Spark", position, rotation);
    Show(copy, surface, position);
    Pools().Return(copy, 1);
}

HitSurface VFXGenerator::SurfaceOf(const engine::GameObject& struck)
{
    return HitSurfaceOf(struck, g_Ground);
}

void VFXGenerator::SetGround(std::string_view ground)
{
    g_Ground = HitSurfaceOfTag(ground, HitSurface::Earth);
    for (LastHeard& last : g_LastHeard)
        last = {};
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
