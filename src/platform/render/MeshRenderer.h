#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace engine
{

/// Draws a mesh with a material at its object's pose, for the cameras whose culling mask
/// holds the object's layer. Mesh and material are shared (many zombies, one mesh).
class MeshRenderer : public Component
{
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material))
    {
    }

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    /// Into the sun's shadow map (the upper quality levels).
    /// Drawn instead of `mesh` beyond `lowDetailDistance` metres (scaled by the quality
    /// level: lower levels switch nearer); none when null or the distance is 0.
    std::shared_ptr<Mesh> lowDetailMesh;
    float lowDetailDistance = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
