/*
 * Turns a tree of parts with recorded shapes into meshes, then into scene objects. Parts are added
 * and shaped first; `Finish` then walks the tree once from the root, builds the meshes, bakes
 * their occlusion and empties the shapes, so shapes added afterwards change nothing. `Instantiate`
 * does that step with default settings if it is still due, then walks the same tree to make one
 * object per part, handing every copy the same mesh pointers.
 */
#include "platform/models/Model.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <functional>

namespace engine
{

// The returned reference survives later additions, because `children` holds pointers and only
// those move when the vector grows.
ModelPart& ModelPart::Add(std::string childName, glm::vec3 childPosition, glm::vec3 childRotation)
{
    auto child = std::make_unique<ModelPart>();
    child->name = std::move(childName);
    child->position = childPosition;
    child->rotation = childRotation;
    // Copied once: raising the parent from 30 to 60 after this call leaves the child at 30.
    child->creaseDegrees = creaseDegrees;
    children.push_back(std::move(child));
    return *children.back();
}

ModelPart* ModelPart::Find(std::string_view partName)
{
    if (name == partName)
        return this;
    for (auto& c : children)
        if (auto* found = c->Find(partName))
            return found;
    return nullptr;
}

glm::mat4 ModelPart::LocalMatrix() const
{
    return MeshBuilder::Pose(position, rotation, scale);
}

Model::Model(std::string name) : material(Material::Make(name, Color::White()))
{
    m_Root.name = std::move(name);
}

void Model::Finish(const OcclusionSettings& occlusion)
{
    // A second pass would drop the meshes and, with the shapes already emptied, have nothing to
    // rebuild them from.
    if (m_Finished)
        return;
    std::vector<OcclusionBaker::Item> items, lowItems;
    std::function<void(ModelPart&, const glm::mat4&)> build = [&](ModelPart& part, const glm::mat4& parent)
    {
        glm::mat4 world = parent * part.LocalMatrix();
        part.mesh.reset();
        part.lowDetailMesh.reset();
        if (!part.shapes.Empty())
        {
            part.mesh = part.shapes.Build(part.creaseDegrees);
            part.mesh->name = part.name;
            items.push_back({part.mesh.get(), world});
            // Strictly fewer triangles are required: 200 against 200 makes no second mesh, 120
            // against 200 does.
            if (lowDetailDistance > 0 && part.shapes.LowDetailTriangleCount() < part.shapes.TriangleCount())
            {
                part.lowDetailMesh = part.shapes.BuildLowDetail(part.creaseDegrees);
                part.lowDetailMesh->name = part.name;
            }
        }
        // The meshes hold all that is drawn and baked from here on.
        part.shapes = MeshBuilder();
        // One entry per part that has a mesh, so the low-detail bake still sees the whole model as
        // occluders.
        if (part.lowDetailMesh)
            lowItems.push_back({part.lowDetailMesh.get(), world});
        else if (part.mesh)
            lowItems.push_back({part.mesh.get(), world});
        for (auto& c : part.children)
            build(*c, world);
    };
    build(m_Root, glm::mat4(1));
    if (occlusion.strength > 0 && occlusion.rays > 0)
    {
        OcclusionBaker::Bake(items, occlusion);
        // The low-detail meshes against each other (parts without one stand in as they are,
        // keeping the occlusion baked above).
        std::vector<OcclusionBaker::Item> own;
        for (auto& item : lowItems)
        {
            bool shared =
                std::any_of(items.begin(), items.end(), [&](auto& i) { return i.mesh == item.mesh; });
            // Baking resets a mesh's occlusion to 1 first, so including a shared mesh would
            // overwrite its full-detail result.
            if (!shared)
                own.push_back(item);
        }
        // These meshes, shaded by all the low ones: no arguments are swapped.
        if (!own.empty())
            OcclusionBaker::Bake(own, occlusion, lowItems); // NOLINT(readability-suspicious-call-argument)
    }
    m_Finished = true;
}

// Counts full-detail meshes only, and gives 0 before `Finish` has made them.
int Model::TriangleCount() const
{
    int n = 0;
    std::function<void(const ModelPart&)> count = [&](const ModelPart& p)
    {
        if (p.mesh)
            n += p.mesh->TriangleCount();
        for (auto& c : p.children)
            count(*c);
    };
    count(m_Root);
    return n;
}

GameObject& Model::Instantiate(Scene& scene, Transform* parent, int layer)
{
    if (!m_Finished)
        Finish();
    std::function<GameObject&(const ModelPart&, Transform*)> make = [&](const ModelPart& part,
                                                                        Transform* under) -> GameObject&
    {
        GameObject& object = scene.CreateObject(part.name, under);
        object.SetLayer(layer);
        Transform& t = object.GetTransform();
        t.SetLocalPosition(part.position);
        t.SetLocalEulerAngles(part.rotation);
        t.SetLocalScale(part.scale);
        // A part without triangles still gets its object, which carries the transform its children
        // hang from.
        if (part.mesh && !part.mesh->indices.empty())
        {
            auto& r = object.AddComponent<MeshRenderer>(part.mesh, part.material ? part.material : material);
            r.castShadows = part.castShadows;
            if (part.lowDetailMesh)
            {
                r.lowDetailMesh = part.lowDetailMesh;
                // Read for each copy, so a later change reaches only new copies; if it was 0
                // during `Finish`, there is no low-detail mesh to switch to.
                r.lowDetailDistance = lowDetailDistance;
            }
        }
        for (auto& c : part.children)
            make(*c, &t);
        return object;
    };
    return make(m_Root, parent);
}

} // namespace engine
