/*
 * Places a map's static scenery and keeps two running lists of it: `m_Sources` for the navigation
 * mesh, filled by `Solid`, and `m_Meshes` for the occlusion bake, filled by `Visual`. `SolidBox`
 * writes to the first list only, since its drawn half stays in the caller's builder until that
 * builder goes through `Visual`. `Finish` bakes what the lists hold at that moment, so it has to
 * come after all the placing.
 */
#include "scenes/art/MapKit.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/models/OcclusionBaker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

glm::vec3 Turned(float yaw, glm::vec3 v)
{
    return glm::vec3(glm::rotate(glm::mat4(1), glm::radians(yaw), {0, 1, 0}) * glm::vec4(v, 1));
}

engine::GameObject& MapKit::Solid(glm::vec3 center, glm::vec3 size, float yaw, const char* name,
                                  const char* surface)
{
    auto& object = m_Scene.CreateObject(name);
    if (surface)
        object.SetTag(surface);
    object.GetTransform().SetPosition(center);
    object.GetTransform().SetEulerAngles({0, yaw, 0});
    object.AddComponent<engine::BoxCollider>().size = size;
    engine::NavMeshBuildSource source;
    source.kind = engine::NavMeshBuildSource::Kind::Box;
    // The same pose as the object's transform, with the size kept out of the matrix; if the two
    // drifted apart, agents would avoid a place where no collider stands.
    source.transform = glm::rotate(glm::translate(glm::mat4(1), center), glm::radians(yaw), {0, 1, 0});
    source.size = size;
    m_Sources.push_back(source);
    return object;
}

void MapKit::SolidBox(engine::MeshBuilder& b, glm::vec3 origin, float yaw, glm::vec3 local, glm::vec3 size,
                      float bevel, const char* surface, const char* name)
{
    b.Box(local, size, bevel);
    // `origin` and `yaw` reach only the collider, so the caller must give `b`'s geometry the same
    // pose. With origin (10, 0, 0), yaw 90 and local (0, 0, 2) the collider's center is (12, 0,
    // 0).
    Solid(origin + Turned(yaw, local), size, yaw, name, surface);
}

engine::MeshRenderer& MapKit::Visual(const char* name, const engine::MeshBuilder& b,
                                     std::shared_ptr<engine::Material> material, float crease, bool shadows)
{
    auto mesh = b.Build(crease);
    // Baked in `Finish` and then only drawn: the scenery is the bulk of a map's vertices.
    mesh->releaseAfterUpload = true;
    auto& object = m_Scene.CreateObject(name);
    auto& renderer = object.AddComponent<engine::MeshRenderer>(mesh, std::move(material));
    renderer.castShadows = shadows;
    m_Meshes.push_back(mesh);
    return renderer;
}

std::shared_ptr<engine::Material> MapKit::Surfaced(const char* name, engine::Surface surface, float scale,
                                                   float strength)
{
    auto material = engine::Material::Make(name, engine::Color::White());
    material->texture = surface;
    material->mapping = engine::TextureMapping::World;
    material->textureScale = scale;
    material->textureStrength = strength;
    return material;
}

void MapKit::BakeOcclusion(float occlusionDistance)
{
    // The work holds its own copies of the shared pointers, so the raw pointers in `items` stay
    // valid even if it runs after this call returns. Identity matrices fit because `Visual` leaves
    // its objects unmoved.
    RunBeside(
        [meshes = m_Meshes, occlusionDistance]
        {
            std::vector<engine::OcclusionBaker::Item> items;
            for (const auto& mesh : meshes)
                items.push_back({mesh.get(), glm::mat4(1)});
            engine::OcclusionBaker::Bake(items,
                                         {.rays = 12, .distance = occlusionDistance, .strength = 0.75f});
        });
}

void MapKit::RunBeside(std::function<void()> work)
{
    if (engine::Engine::Exists())
        engine::Engine::Current().RunBeside(std::move(work));
    else
        work();
}

void MapKit::Finish(const char* map, float occlusionDistance)
{
    BakeOcclusion(occlusionDistance);
    if (!engine::NavMesh::Bake(m_Sources, {.agentRadius = 0.4f, .agentHeight = 1.9f}))
        engine::Log::Error("{}: the navigation mesh came out empty.", map);
}
