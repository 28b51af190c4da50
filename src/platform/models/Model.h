#pragma once

#include "platform/models/MeshBuilder.h"
#include "platform/models/OcclusionBaker.h"
#include "platform/render/Material.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class GameObject;
class Mesh;
class Scene;
class Transform;

/// One named part of a model: a pose relative to its parent part, the shapes that make it,
/// and child parts. Animation moves parts by name ("Slide", "Magazine", "LeftArm"), so each
/// becomes its own object with its own transform.
struct ModelPart
{
    std::string name;
    glm::vec3 position{0};
    /// Euler degrees, applied Z, X, then Y.
    glm::vec3 rotation{0};
    glm::vec3 scale{1};
    MeshBuilder shapes;
    /// The model's material when null.
    std::shared_ptr<Material> material;
    /// Edges flatter than this are smooth (0: every face flat).
    float creaseDegrees = 30;
    bool castShadows = true;
    std::vector<std::unique_ptr<ModelPart>> children;
    /// Made by `Model::Finish`; null when the part has no shapes.
    std::shared_ptr<Mesh> mesh;
    /// The low-detail version; null when it would save nothing.
    std::shared_ptr<Mesh> lowDetailMesh;

    ModelPart& Add(std::string childName, glm::vec3 childPosition = glm::vec3(0),
                   glm::vec3 childRotation = glm::vec3(0));
    /// This part or the first below it of that name, depth first; null when none.
    ModelPart* Find(std::string_view partName);
    glm::mat4 LocalMatrix() const;
};

/// A tree of named parts built from shapes, finished once (normals, baked occlusion) and then
/// placed as many times as needed: every copy shares the meshes.
///
///     Model gun("Revolver");
///     gun.material = Material::Make("Gun", Color::White());
///     auto& frame = gun.Root().Add("Frame");
///     frame.shapes.SetColor(steel);
///     frame.shapes.Extrude(outline, 0.03f, 0.004f);
///     gun.Root().Add("Cylinder", {0, 0.05f, 0.02f}).shapes.Cylinder(...);
///     gun.Finish({.distance = 0.05f});
///     GameObject& copy = gun.Instantiate(scene);
class Model
{
public:
    explicit Model(std::string name);
    ModelPart& Root() { return m_Root; }
    const ModelPart& Root() const { return m_Root; }
    std::shared_ptr<Material> material;
    /// Metres from the camera beyond which copies draw their low-detail meshes (at the middle
    /// quality level; lower levels switch nearer); 0 never, and then none are made.
    float lowDetailDistance = 12;

    /// Builds every part's mesh and bakes occlusion between all parts in their rest pose, then
    /// lets the parts' shapes go, which cost more than the meshes made of them: a finished model
    /// is its meshes. Finishing it again does nothing.
    void Finish(const OcclusionSettings& occlusion = {});
    bool Finished() const { return m_Finished; }
    int TriangleCount() const;

    /// A copy of the tree as objects with mesh renderers, under `parent`, on `layer`. Finishes
    /// the model first if needed.
    GameObject& Instantiate(Scene& scene, Transform* parent = nullptr, int layer = 0);

private:
    ModelPart m_Root;
    bool m_Finished = false;
};

} // namespace engine
