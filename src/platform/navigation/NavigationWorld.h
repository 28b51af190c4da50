#pragma once

#include "platform/navigation/NavMeshTypes.h"

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace engine
{

class NavMeshAgent;
class NavMeshObstacle;

/// The navigation mesh, its tile cache (for obstacles), its search and the crowd of the running
/// engine. Stepped before the physics places its colliders, so that colliders moved by agents
/// are where the agents went. Made at first use, torn down when the engine shuts down.
class NavigationWorld
{
public:
    static NavigationWorld& Get();
    static NavigationWorld* Find();
    NavigationWorld();
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    bool Bake(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings);
    void Clear();
    bool IsBaked() const { return m_NavMesh != nullptr; }

    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) const;
    bool FindClosestEdge(const glm::vec3& source, NavMeshHit& hit) const;
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

    // Agents.
    bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
    void ResetPath(NavMeshAgent& agent);
    glm::vec3 Velocity(const NavMeshAgent& agent) const;
    void SetVelocity(NavMeshAgent& agent, const glm::vec3& velocity);
    float RemainingDistance(const NavMeshAgent& agent) const;
    int TargetState(const NavMeshAgent& agent) const;
    bool Partial(const NavMeshAgent& agent) const;
    bool Warp(NavMeshAgent& agent, const glm::vec3& position);
    glm::vec3 AgentPosition(const NavMeshAgent& agent) const;

    void Step();

private:
    bool Place(NavMeshAgent& agent, const glm::vec3& position);
    void Unplace(NavMeshAgent& agent);
    void UpdateObstacles();

    NavMeshBuildSettings m_Settings;
    std::unique_ptr<dtTileCacheAlloc> m_Alloc;
    std::unique_ptr<dtTileCacheCompressor> m_Compressor;
    std::unique_ptr<dtTileCacheMeshProcess> m_MeshProcess;
    dtNavMesh* m_NavMesh = nullptr;
    dtTileCache* m_TileCache = nullptr;
    dtNavMeshQuery* m_Query = nullptr;
    dtCrowd* m_Crowd = nullptr;
    /// In the order they were switched on, so that every step repeats exactly.
    std::vector<NavMeshAgent*> m_Agents;
    std::vector<NavMeshObstacle*> m_Obstacles;
    int m_PreStep = 0;
};

} // namespace engine
