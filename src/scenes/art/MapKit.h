#pragma once

#include "platform/models/MeshBuilder.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Material.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Mesh;
class MeshRenderer;
class Scene;
} // namespace engine

/// `v` turned by `yaw` degrees about +Y.
glm::vec3 Turned(float yaw, glm::vec3 v);

/// A small deterministic source for the placement of props (not the game's random source).
struct Scatter
{
    std::uint32_t state;
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

/// What every map builder does: solid boxes that also feed the navigation mesh, drawn meshes
/// that the occlusion bake takes in, and the bakes at the end.
class MapKit
{
public:
    explicit MapKit(engine::Scene& scene) : m_Scene(scene) {}

    /// An invisible solid box, also an obstacle of the navigation mesh (and walkable on top).
    /// `surface` tags its collider with what it is made of ("Wood", "Metal"…), for the steps on
    /// it and the shots into it; untagged, it sounds as the map's ground.
    engine::GameObject& Solid(glm::vec3 center, glm::vec3 size, float yaw = 0, const char* name = "Solid",
                              const char* surface = nullptr);
    /// A box drawn into `b` (at `local` in the frame of `origin`/`yaw`) and made solid, its
    /// collider named and tagged with `surface` as `Solid` does.
    void SolidBox(engine::MeshBuilder& b, glm::vec3 origin, float yaw, glm::vec3 local, glm::vec3 size,
                  float bevel = 0, const char* surface = nullptr, const char* name = "Solid");
    /// A drawn object of the built mesh, counted for the occlusion bake.
    engine::MeshRenderer& Visual(const char* name, const engine::MeshBuilder& b,
                                 std::shared_ptr<engine::Material> material, float crease = 30,
                                 bool shadows = true);
    /// A material with a world-mapped surface texture.
    static std::shared_ptr<engine::Material> Surfaced(const char* name, engine::Surface surface, float scale,
                                                      float strength);
    /// Bakes the occlusion between all drawn meshes.
    void BakeOcclusion(float occlusionDistance = 2.0f);
    /// Bakes the occlusion between all drawn meshes, then the navigation mesh; an empty one is
    /// logged as an error naming `map`.
    void Finish(const char* map, float occlusionDistance = 2.0f);

protected:
    engine::Scene& m_Scene;
    std::vector<engine::NavMeshBuildSource> m_Sources;
    std::vector<std::shared_ptr<engine::Mesh>> m_Meshes;
};
