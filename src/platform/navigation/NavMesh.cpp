/*
 * Gathers level geometry for a navigation bake and passes bakes and searches on to the
 * NavigationWorld, which holds the state. A level is set up by giving the result of CollectSources
 * to Bake; the searches then run on what was baked. Clear and IsBaked look the world up with Find
 * and accept that there is none.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine
{

std::vector<NavMeshBuildSource> NavMesh::CollectSources(int layerMask)
{
    std::vector<NavMeshBuildSource> sources;
    LayerMask mask{layerMask};
    for (Collider* c : Engine::Current().FindObjectsOfType<Collider>())
    {
        if (!c->IsActiveAndEnabled() || c->isTrigger || c->queryOnly || !c->IsStatic() ||
            !mask.Contains(c->Owner().Layer()))
            continue;
        ColliderShape shape = c->Shape();
        NavMeshBuildSource s;
        // The shape's centre is in the collider's own space, so it is applied before LocalToWorld
        // and turns with the object.
        s.transform = glm::translate(c->GetTransform().LocalToWorld(), shape.center);
        if (shape.type == ShapeType::Box)
        {
            s.kind = NavMeshBuildSource::Kind::Box;
            s.size = shape.size;
        }
        else if (shape.type == ShapeType::Mesh && shape.mesh)
        {
            s.kind = NavMeshBuildSource::Kind::Mesh;
            s.mesh = shape.mesh;
        }
        else
            continue;
        // Reached just by boxes and by mesh shapes that have a mesh; the `continue` above drops
        // the others.
        sources.push_back(std::move(s));
    }
    return sources;
}

bool NavMesh::Bake(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings)
{
    return NavigationWorld::Get().Bake(sources, settings);
}

void NavMesh::Clear()
{
    if (NavigationWorld* world = NavigationWorld::Find())
        world->Clear();
}

bool NavMesh::IsBaked()
{
    NavigationWorld* world = NavigationWorld::Find();
    // Without a world the answer is false.
    return world && world->IsBaked();
}

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance)
{
    return NavigationWorld::Get().SamplePosition(source, hit, maxDistance);
}

bool NavMesh::FindClosestEdge(const glm::vec3& source, NavMeshHit& hit)
{
    return NavigationWorld::Get().FindClosestEdge(source, hit);
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path)
{
    return NavigationWorld::Get().CalculatePath(from, to, path);
}

} // namespace engine
