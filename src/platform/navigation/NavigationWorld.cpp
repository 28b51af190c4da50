/*
 * Keeps one navigation world that answers mesh queries at once and moves agents and obstacles once
 * per physics step. Components register through the Add overloads, and Step then carves changed
 * obstacles, passes agent settings to the Detour crowd, advances it and writes the results back to
 * the transforms. An agent's m_Index and an obstacle's m_Ref link them to Detour: -1 and 0 mean
 * not placed, and Step tries those again. Clear resets these links but keeps the lists, so
 * registered components return once there is a mesh again. Positions given to the crowd lie on the
 * mesh, below the transform by baseOffset.
 */
#include "platform/navigation/NavigationWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/PhysicsWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine
{
namespace
{
NavigationWorld* g_Nav = nullptr;

// Registered during static initialisation. The pointer is nulled after the delete, so Find reports
// no world and a later Get builds a fresh one.
const bool g_ResetRegistered = StaticReset::Register(
    []
    {
        delete g_Nav;
        g_Nav = nullptr;
    });

constexpr int kMaxAgents = 1024;
constexpr int kMaxPathPolys = 256;
constexpr int kMaxObstacleUpdates = 64;
/// How far off the mesh a destination or an agent may be and still be placed on it.
const float kPlaceExtents[3] = {2, 4, 2};
/// How far a destination may move and still be carried along the path already found (m).
constexpr float kTargetCarry = 2;

// One filter shared by the direct queries here, so that placing, path finding and wall searches
// agree on which polygons count.
dtQueryFilter& Filter()
{
    static dtQueryFilter filter;
    return filter;
}

// Detour reports success even when no polygon lies in the search box and then leaves ref at 0, so
// both the status and ref are tested. On failure nearest is left unset and must not be read.
bool Nearest(const dtNavMeshQuery* query, const glm::vec3& p, const float* extents, dtPolyRef& ref,
             glm::vec3& nearest)
{
    ref = 0;
    float out[3];
    if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &Filter(), &ref, out)) || !ref)
        return false;
    nearest = {out[0], out[1], out[2]};
    return true;
}

glm::vec3 V(const float* f)
{
    return {f[0], f[1], f[2]};
}
} // namespace

NavigationWorld& NavigationWorld::Get()
{
    if (!g_Nav)
    {
        (void)g_ResetRegistered;
        g_Nav = new NavigationWorld();
    }
    return *g_Nav;
}

NavigationWorld* NavigationWorld::Find()
{
    return g_Nav;
}

// Step is driven by the physics pre-step hook, whose handle is kept so that the destructor can
// unhook it.
NavigationWorld::NavigationWorld()
{
    m_PreStep = PhysicsWorld::Get().AddPreStep([this] { Step(); });
}

NavigationWorld::~NavigationWorld()
{
    // The components can outlive this world, so their links are reset; otherwise they would hold
    // indices into a crowd that is gone.
    for (NavMeshAgent* agent : m_Agents)
        agent->m_Index = -1;
    for (NavMeshObstacle* obstacle : m_Obstacles)
        obstacle->m_Ref = 0;
    Clear();
    // Find may return null when the physics is already gone, and then there is nothing to unhook.
    if (PhysicsWorld* physics = PhysicsWorld::Find())
        physics->RemovePreStep(m_PreStep);
}

// Works with no mesh too, since Detour's free functions accept null. The lists stay, so the next
// Step with a crowd places the agents and carves the obstacles again.
void NavigationWorld::Clear()
{
    for (NavMeshAgent* agent : m_Agents)
        agent->m_Index = -1;
    for (NavMeshObstacle* obstacle : m_Obstacles)
        obstacle->m_Ref = 0;
    dtFreeCrowd(m_Crowd);
    dtFreeNavMeshQuery(m_Query);
    dtFreeTileCache(m_TileCache);
    dtFreeNavMesh(m_NavMesh);
    // Queries, Step and IsBaked test these pointers for null, so none may be left dangling.
    m_Crowd = nullptr;
    m_Query = nullptr;
    m_TileCache = nullptr;
    m_NavMesh = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Queries

bool NavigationWorld::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) const
{
    hit = {};
    // Written as a negated comparison so that a NaN distance is rejected along with zero and
    // negative ones.
    if (!m_Query || !(maxDistance > 0))
        return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref;
    glm::vec3 nearest;
    // The search covers a box, whose corners reach further than maxDistance. With maxDistance 1, a
    // point 0.9 away along both x and z is about 1.27 away and is turned down here.
    if (!Nearest(m_Query, source, extents, ref, nearest) || glm::distance(nearest, source) > maxDistance)
        return false;
    hit.position = nearest;
    hit.distance = glm::distance(nearest, source);
    hit.normal = {0, 1, 0};
    hit.hit = true;
    return true;
}

// Places the source on the mesh first, then searches outward for a wall up to 1000 units. The
// distance is measured from that placed point, not from the source itself.
bool NavigationWorld::FindClosestEdge(const glm::vec3& source, NavMeshHit& hit) const
{
    hit = {};
    if (!m_Query)
        return false;
    dtPolyRef ref;
    glm::vec3 nearest;
    if (!Nearest(m_Query, source, kPlaceExtents, ref, nearest))
        return false;
    float distance = 0, point[3], normal[3];
    if (dtStatusFailed(
            m_Query->findDistanceToWall(ref, &nearest.x, 1000, &Filter(), &distance, point, normal)))
        return false;
    hit.position = V(point);
    hit.normal = V(normal);
    hit.distance = distance;
    hit.hit = true;
    return true;
}

// Finds a corridor of polygons first, then pulls a straight line of corners through it. The path
// is cleared at the start, so a failure leaves it empty and PathInvalid.
bool NavigationWorld::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const
{
    path = {};
    if (!m_Query)
        return false;
    dtPolyRef startRef, endRef;
    glm::vec3 start, end;
    if (!Nearest(m_Query, from, kPlaceExtents, startRef, start) ||
        !Nearest(m_Query, to, kPlaceExtents, endRef, end))
        return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(
            m_Query->findPath(startRef, endRef, &start.x, &end.x, &Filter(), polys, &count, kMaxPathPolys)) ||
        count == 0)
        return false;
    glm::vec3 goal = end;
    // Detour still succeeds when the goal can't be reached and returns the way to the nearest
    // polygon it found. A corridor cut off at kMaxPathPolys also ends elsewhere than endRef and
    // counts as partial.
    bool partial = polys[count - 1] != endRef;
    // The goal must lie on the last polygon of the corridor, so it is pulled back to the closest
    // point there.
    if (partial)
        m_Query->closestPointOnPoly(polys[count - 1], &end.x, &goal.x, nullptr);
    float corners[kMaxPathPolys * 3];
    unsigned char flags[kMaxPathPolys];
    dtPolyRef refs[kMaxPathPolys];
    int ncorners = 0;
    m_Query->findStraightPath(&start.x, &goal.x, polys, count, corners, flags, refs, &ncorners,
                              kMaxPathPolys);
    for (int i = 0; i < ncorners; ++i)
        path.corners.push_back(V(corners + 3 * i));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Agents

void NavigationWorld::Add(NavMeshAgent& agent)
{
    // Adding an agent twice keeps one entry but places it anew. If placing fails, the agent stays
    // listed and Step tries again.
    if (std::find(m_Agents.begin(), m_Agents.end(), &agent) == m_Agents.end())
        m_Agents.push_back(&agent);
    Place(agent, agent.GetTransform().Position());
}

void NavigationWorld::Remove(NavMeshAgent& agent)
{
    Unplace(agent);
    std::erase(m_Agents, &agent);
}

// Drops any old crowd entry before making a new one, so an agent holds at most one slot. After a
// false return the agent is not in the crowd, even if it was before.
bool NavigationWorld::Place(NavMeshAgent& agent, const glm::vec3& position)
{
    Unplace(agent);
    if (!m_Crowd)
        return false;
    dtPolyRef ref;
    glm::vec3 nearest;
    // The transform sits baseOffset above the mesh, so the offset is taken off here and added back
    // when positions are written. With an offset of 1, a transform at height 3 is looked up at
    // height 2.
    if (!Nearest(m_Query, position - glm::vec3(0, agent.baseOffset, 0), kPlaceExtents, ref, nearest))
        return false;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.m_Stopped ? 0 : agent.speed;
    // The ranges grow with the agent: a radius of 0.5 gives 6 for neighbours and walls and 15 for
    // path shortcuts. Step repeats these factors when the radius changes, so keep the two in
    // agreement.
    params.collisionQueryRange = agent.radius * 12;
    params.pathOptimizationRange = agent.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    params.userData = &agent;
    agent.m_Index = m_Crowd->addAgent(&nearest.x, &params);
    if (agent.m_Index < 0)
    {
        Log::Error("The navigation crowd is full ({} agents).", kMaxAgents);
        return false;
    }
    // NaN marks that no position has been written for this placement. A value left from an earlier
    // one would look like a move by a script and cause a needless warp.
    agent.m_Written = glm::vec3(std::numeric_limits<float>::quiet_NaN());
    // The new crowd entry knows no target, so an unfinished journey is requested again. This is
    // how a destination survives a warp or a new mesh.
    if (agent.m_HasDestination && !agent.m_Arrived)
        SetDestination(agent, agent.m_Destination);
    return true;
}

void NavigationWorld::Unplace(NavMeshAgent& agent)
{
    if (agent.m_Index >= 0 && m_Crowd)
        m_Crowd->removeAgent(agent.m_Index);
    agent.m_Index = -1;
}

// The destination is remembered before the mesh lookup, so even if no mesh is found near it, a
// later Place asks for it again. True means that a request was accepted or the current one was
// kept, not that the target can be reached.
bool NavigationWorld::SetDestination(NavMeshAgent& agent, const glm::vec3& target)
{
    if (agent.m_Index < 0)
    {
        Log::Error(
            "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    agent.m_Destination = target;
    agent.m_HasDestination = true;
    agent.m_Arrived = false;
    dtPolyRef ref;
    glm::vec3 nearest;
    if (!Nearest(m_Query, target, kPlaceExtents, ref, nearest))
    {
        m_Crowd->resetMoveTarget(agent.m_Index);
        return false;
    }
    // A chaser sets its destination every frame. A new request each time would throw away the
    // crowd's full path for the few steps of its quick search, and round a long detour that
    // quick search ends against the nearest wall. So a target that moved a little is carried
    // along the path already found; a path that stops short is left for the crowd to replan
    // (it does near the path's end), and one still being searched for is left to the search.
    // That holds near the target too: a few metres from the player but behind a wall, a fresh
    // request each time would press the chaser against the wall for good.
    dtCrowdAgent* crowdAgent = m_Crowd->getEditableAgent(agent.m_Index);
    // Measured on the ground plane, so a change of height alone counts as no movement.
    const float moved = dtVdist2D(crowdAgent->targetPos, &nearest.x);
    if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID && moved < kTargetCarry)
    {
        // The corridor ends short of the target's polygon, so its end can't be dragged to the new
        // point; the current target is kept.
        if (crowdAgent->corridor.getLastPoly() != crowdAgent->targetRef)
            return true;
        if (crowdAgent->corridor.moveTargetPosition(&nearest.x, m_Query, &Filter()))
        {
            // The corridor may stop the target at an edge, so the crowd's target is set to where
            // it really ended. Position and polygon must change together, or the crowd would find
            // its target invalid and replan.
            dtVcopy(crowdAgent->targetPos, crowdAgent->corridor.getTarget());
            crowdAgent->targetRef = crowdAgent->corridor.getLastPoly();
            return true;
        }
    }
    // A running search tolerates only half the distance: a target that moved 0.8 leaves it
    // running, while one that moved 1.5 starts a new request.
    if ((crowdAgent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         crowdAgent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) &&
        moved < kTargetCarry / 2)
        return true;
    return m_Crowd->requestMoveTarget(agent.m_Index, ref, &nearest.x);
}

void NavigationWorld::ResetPath(NavMeshAgent& agent)
{
    agent.m_HasDestination = false;
    agent.m_Arrived = false;
    if (agent.m_Index >= 0)
        m_Crowd->resetMoveTarget(agent.m_Index);
}

glm::vec3 NavigationWorld::Velocity(const NavMeshAgent& agent) const
{
    if (agent.m_Index < 0)
        return glm::vec3(0);
    return V(m_Crowd->getAgent(agent.m_Index)->vel);
}

void NavigationWorld::SetVelocity(NavMeshAgent& agent, const glm::vec3& velocity)
{
    if (agent.m_Index < 0)
        return;
    dtCrowdAgent* a = m_Crowd->getEditableAgent(agent.m_Index);
    // The actual, avoidance-adjusted and desired velocities are set together so that they agree
    // until the next crowd update works out new ones.
    dtVcopy(a->vel, &velocity.x);
    dtVcopy(a->nvel, &velocity.x);
    dtVcopy(a->dvel, &velocity.x);
}

int NavigationWorld::TargetState(const NavMeshAgent& agent) const
{
    if (agent.m_Index < 0)
        return DT_CROWDAGENT_TARGET_NONE;
    return m_Crowd->getAgent(agent.m_Index)->targetState;
}

bool NavigationWorld::Partial(const NavMeshAgent& agent) const
{
    return agent.m_Index >= 0 && m_Crowd->getAgent(agent.m_Index)->partial;
}

// Infinity means that the distance isn't known, as when a path is still being searched for, so a
// caller comparing it with a stopping distance doesn't take a search for an arrival.
float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const
{
    if (agent.m_Index < 0 || !agent.m_HasDestination)
        return std::numeric_limits<float>::infinity();
    const dtCrowdAgent* a = m_Crowd->getAgent(agent.m_Index);
    glm::vec3 at = V(a->npos);
    if (agent.m_Arrived || a->targetState != DT_CROWDAGENT_TARGET_VALID)
    {
        // Step clears the crowd target on arrival but puts the destination back in targetPos,
        // which makes this distance meaningful.
        if (agent.m_Arrived)
            return glm::distance(at, V(a->targetPos));
        return std::numeric_limits<float>::infinity();
    }
    // Along the corridor's next corners, then straight on to the end when they stop short.
    float length = 0;
    for (int i = 0; i < a->ncorners; ++i)
    {
        glm::vec3 corner = V(a->cornerVerts + 3 * i);
        length += glm::distance(at, corner);
        at = corner;
    }
    // The crowd keeps just the next few corners. With corners 3 and then 4 further on and the
    // target 5 beyond the last, the result is 12; the final 5 is left out when the last corner is
    // already the path's end.
    if (a->ncorners == 0 || !(a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END))
        length += glm::distance(at, V(a->targetPos));
    return length;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const glm::vec3& position)
{
    if (!Place(agent, position))
        return false;
    if (agent.updatePosition)
    {
        glm::vec3 p = AgentPosition(agent) + glm::vec3(0, agent.baseOffset, 0);
        agent.GetTransform().SetPosition(p);
        // Recorded as the last written position so that the next step doesn't take this move for
        // one made by a script.
        agent.m_Written = p;
    }
    return true;
}

glm::vec3 NavigationWorld::AgentPosition(const NavMeshAgent& agent) const
{
    if (agent.m_Index < 0)
        return agent.GetTransform().Position();
    return V(m_Crowd->getAgent(agent.m_Index)->npos);
}

// ---------------------------------------------------------------------------------------------
// Obstacles

void NavigationWorld::Add(NavMeshObstacle& obstacle)
{
    if (std::find(m_Obstacles.begin(), m_Obstacles.end(), &obstacle) == m_Obstacles.end())
        m_Obstacles.push_back(&obstacle);
    // Nothing is carved yet; the next Step sees m_Ref at 0 and does it.
    obstacle.m_Placed = glm::mat4(0);
}

void NavigationWorld::Remove(NavMeshObstacle& obstacle)
{
    // This only queues the removal; the tiles are rebuilt by the updates in a later step.
    if (obstacle.m_Ref && m_TileCache)
        m_TileCache->removeObstacle(obstacle.m_Ref);
    obstacle.m_Ref = 0;
    std::erase(m_Obstacles, &obstacle);
}

// Detour obstacles can't be moved, so a changed transform means removing the old one and adding
// another. Only the transform is compared: a changed shape, size or centre takes effect when the
// obstacle is next placed.
void NavigationWorld::UpdateObstacles()
{
    for (NavMeshObstacle* o : m_Obstacles)
    {
        const glm::mat4 world = o->GetTransform().LocalToWorld();
        if (o->m_Ref && world == o->m_Placed)
            continue;
        if (o->m_Ref)
            m_TileCache->removeObstacle(o->m_Ref);
        // Cleared before the new request, so that if it fails the obstacle counts as not carved
        // and is tried again.
        o->m_Ref = 0;
        glm::vec3 scale(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                        glm::length(glm::vec3(world[2])));
        glm::vec3 centre = glm::vec3(world * glm::vec4(o->center, 1));
        dtObstacleRef ref = 0;
        dtStatus status;
        if (o->shape == NavMeshObstacle::Shape::Box)
        {
            glm::vec3 half = glm::abs(o->size) * scale * 0.5f;
            glm::vec3 forward = glm::vec3(world[2]);
            float yaw = std::atan2(forward.x, forward.z);
            if (std::abs(std::remainder(yaw, glm::half_pi<float>())) < 1e-4f)
            {
                // Square to the axes: the cheaper and exact axis-aligned form.
                if (std::abs(std::remainder(yaw, glm::pi<float>())) > 1e-4f)
                    std::swap(half.x, half.z);
                glm::vec3 lo = centre - half, hi = centre + half;
                status = m_TileCache->addBoxObstacle(&lo.x, &hi.x, &ref);
            }
            else
                status = m_TileCache->addBoxObstacle(&centre.x, &half.x, yaw, &ref);
        }
        else
        {
            // The footprint has to stay round, so the larger horizontal scale is used: radius 0.5
            // under scales 2 and 3 becomes 1.5.
            float r = std::abs(o->radius) * std::max(scale.x, scale.z);
            float h = std::abs(o->height) * scale.y;
            // Detour places a cylinder by the middle of its base, while center is the middle of
            // its height.
            glm::vec3 base = centre - glm::vec3(0, h * 0.5f, 0);
            status = m_TileCache->addObstacle(&base.x, r, h, &ref);
        }
        if (dtStatusFailed(status))
        {
            // The request queue is full: try again next step.
            o->m_Placed = glm::mat4(0);
            continue;
        }
        o->m_Ref = ref;
        o->m_Placed = world;
    }
    // Each update rebuilds at most one tile, so it is repeated until nothing is pending. The limit
    // bounds the cost of a step; what remains is picked up by the next one.
    bool upToDate = false;
    for (int i = 0; i < kMaxObstacleUpdates && !upToDate; ++i)
        m_TileCache->update(0, m_NavMesh, &upToDate);
}

// ---------------------------------------------------------------------------------------------
// The step

void NavigationWorld::Step()
{
    if (!m_Crowd)
        return;
    // Carving comes before the crowd update so that agents steer on the changed mesh in this same
    // step.
    UpdateObstacles();
    const float dt = Time::FixedDeltaTime();
    for (NavMeshAgent* agent : m_Agents)
    {
        // Placing already hands over the current settings, so the rest of the loop is skipped. An
        // agent that still finds no mesh is tried again each step.
        if (agent->m_Index < 0)
        {
            Place(*agent, agent->GetTransform().Position());
            continue;
        }
        // Moved by a script since the last step: warp there. Until a step has written the
        // agent's position it is NaN.
        if (agent->updatePosition && !glm::any(glm::isnan(agent->m_Written)) &&
            glm::distance(agent->GetTransform().Position(), agent->m_Written) > 1e-4f)
        {
            Warp(*agent, agent->GetTransform().Position());
            continue;
        }
        // A copy of the current parameters keeps the flags, user data and other fields that are
        // not compared here.
        dtCrowdAgentParams params = m_Crowd->getAgent(agent->m_Index)->params;
        // A stopped agent keeps its path and its place in the crowd but gets no speed, so it can
        // go on later without a new request.
        float maxSpeed = agent->m_Stopped || agent->m_Arrived ? 0 : std::max(agent->speed, 0.0f);
        if (params.maxSpeed != maxSpeed || params.maxAcceleration != agent->acceleration ||
            params.radius != agent->radius || params.height != agent->height)
        {
            params.maxSpeed = maxSpeed;
            params.maxAcceleration = agent->acceleration;
            params.radius = agent->radius;
            params.height = agent->height;
            params.collisionQueryRange = agent->radius * 12;
            params.pathOptimizationRange = agent->radius * 30;
            m_Crowd->updateAgentParameters(agent->m_Index, &params);
        }
    }

    m_Crowd->update(dt, nullptr);

    for (NavMeshAgent* agent : m_Agents)
    {
        if (agent->m_Index < 0)
            continue;
        dtCrowdAgent* a = m_Crowd->getEditableAgent(agent->m_Index);
        // The floor of 0.01 lets an agent with a stopping distance of 0 arrive, since it may never
        // hit the target exactly.
        if (agent->m_HasDestination && !agent->m_Arrived && a->targetState == DT_CROWDAGENT_TARGET_VALID &&
            RemainingDistance(*agent) <= std::max(agent->stoppingDistance, 0.01f))
        {
            // Arrived, or as near as it was asked to come: it stands.
            agent->m_Arrived = true;
            // With its velocities left in place the agent would glide on past the stopping point
            // while it slows down.
            dtVset(a->vel, 0, 0, 0);
            dtVset(a->nvel, 0, 0, 0);
            dtVset(a->dvel, 0, 0, 0);
            m_Crowd->resetMoveTarget(agent->m_Index);
            // Must follow resetMoveTarget, which clears targetPos; RemainingDistance reads it for
            // arrived agents.
            dtVcopy(a->targetPos, &agent->m_Destination.x);
        }
        Transform& t = agent->GetTransform();
        if (agent->updatePosition)
        {
            glm::vec3 p = V(a->npos) + glm::vec3(0, agent->baseOffset, 0);
            t.SetPosition(p);
            agent->m_Written = p;
        }
        glm::vec3 v = V(a->vel);
        // Below about 0.1 units a second the direction of travel is mostly jitter, so the agent
        // keeps its heading.
        if (agent->updateRotation && v.x * v.x + v.z * v.z > 0.01f)
        {
            // Turn about +Y toward the direction of travel, no faster than the angular speed.
            float target = std::atan2(v.x, v.z);
            glm::vec3 f = t.Forward();
            float current = std::atan2(f.x, f.z);
            // Wraps the difference to the shorter way round: from 170 to -170 degrees is a turn of
            // +20, not -340. At 120 degrees a second and a step of 0.02 s, the clamp then allows
            // 2.4 degrees of it.
            float delta = std::remainder(target - current, 2 * glm::pi<float>());
            float limit = glm::radians(std::max(agent->angularSpeed, 0.0f)) * dt;
            float yaw = current + std::clamp(delta, -limit, limit);
            t.SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
        }
    }
}

} // namespace engine
