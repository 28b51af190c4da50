#pragma once

#include "platform/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class Transform;
}
class Health;

namespace TessarokGame
{
/// The query of one explosion's target search, made fresh for each blast.
struct ExplosionParams
{
    /// The blast centre.
    glm::vec3 Position{0};
    /// The blast radius, also the length of the sight rays.
    float Radius = 0;
    /// The layers that the sight rays can hit.
    int Mask = engine::LayerMask::kEverything;
    /// The exploding object: ray hits on it are passed over. Null passes over nothing.
    engine::Transform* Self = nullptr;
    /// Roots never returned.
    std::vector<Health*> Excludes;
};
} // namespace TessarokGame
