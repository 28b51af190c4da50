#pragma once

#include "platform/physics/ColliderShape.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btStridingMeshInterface;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionWorld;
struct btOverlapFilterCallback;

namespace engine
{

class Collider;
class Rigidbody;
class CharacterController;
class GameObject;
struct RaycastHit;
enum class QueryTriggerInteraction;

enum class ColliderKind
{
    Static,
    Kinematic,
    Dynamic
};

/// The physics side of one switched-on collider. Lives from the collider's enable to its
/// disable; owned by the world.
struct ColliderState
{
    ColliderState();
    ~ColliderState();

    Collider* collider = nullptr;
    std::uint64_t id = 0;
    ColliderKind kind = ColliderKind::Static;
    /// Moves between steps on its own (body, controller, agent, query-only): fires triggers.
    bool mover = false;
    /// Carried by a walking agent (a crowd's bodies and hit zones): a controller is pushed aside
    /// by it but never lifted by it or stood on it.
    bool walker = false;
    bool inQueryWorld = false;
    bool trigger = false;
    bool queryOnly = false;
    bool controller = false;
    int layer = 0;
    /// The rigid body whose shape this is, when kind is Dynamic (or a kinematic body).
    Rigidbody* body = nullptr;
    /// The rigid body that carries this collider (its own body or one above it).
    Rigidbody* attached = nullptr;
    bool needsClassify = true;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> meshInterface;
    std::unique_ptr<btCollisionObject> object;
    ColliderShape desc;
    glm::vec3 scale{1};
    // The scaled geometry, for the start-inside test of rays.
    glm::vec3 halfExtents{0};
    float radius = 0;
    float halfSegment = 0;
    int axis = 1;

    bool placed = false;
    glm::mat4 lastMatrix{1};
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 preStepVelocity{0};
    // Body settings last pushed into the simulation.
    float pushedMass = -1, pushedDrag = -1, pushedAngularDrag = -1;
    int pushedGravity = -1, pushedFreeze = -1;
};

/// The two collision worlds of the running engine: a simulated one for bodies, static and
/// kinematic colliders and character controllers, and a query-only one for hit zones and
/// triggers, which is never simulated (a step only moves its objects). Made at first use and
/// torn down when the engine shuts down.
class PhysicsWorld
{
public:
    static PhysicsWorld& Get();
    static PhysicsWorld* Find();
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// A rigid body, controller or agent on `object` was switched: its colliders and those of
    /// its children choose their kind again.
    void Reclassify(GameObject& object);
    /// Marks an object moved by something outside the physics (a navigation agent).
    void SetMover(GameObject& object, bool mover);
    /// Steps run before the colliders are placed in each physics step (navigation).
    int AddPreStep(std::function<void()> step);
    void RemovePreStep(int id);

    // Bodies.
    void ApplyVelocity(Rigidbody& body);
    void ApplyForce(Rigidbody& body, const glm::vec3& force, const glm::vec3& torque, bool impulse);
    glm::vec3 BodyVelocity(const Rigidbody& body, bool angular) const;
    bool BodySleeping(const Rigidbody& body) const;
    void BodyActivation(Rigidbody& body, bool awake);
    bool Bounds(const Collider& collider, glm::vec3& min, glm::vec3& max) const;

    // Queries.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
                 QueryTriggerInteraction triggers, RaycastHit* closest, std::vector<RaycastHit>* all);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    int mask, QueryTriggerInteraction triggers, RaycastHit& hit);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int mask,
                                         QueryTriggerInteraction triggers);

    // Character controllers.
    unsigned MoveController(CharacterController& controller, const glm::vec3& motion);

    // Settings.
    glm::vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    void SetGravity(const glm::vec3& g);
    void SetIgnoreLayers(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const { return (m_LayerCollides[a & 31] >> (b & 31) & 1u) != 0; }
    void SetIgnorePair(Collider& a, Collider& b, bool ignore);
    bool IsIgnoredPair(std::uint64_t a, std::uint64_t b) const;
    /// Whether two colliders may touch, trigger or block each other at all.
    bool PairAllowed(const ColliderState& a, const ColliderState& b) const;

    std::size_t ColliderCount() const { return m_States.size(); }

    // Engine steps.
    void Step();
    void DispatchEvents();
    /// Places every collider where its transform now is; `simulatedOnly` skips the query-only world.
    void SyncColliders(bool simulatedOnly);

private:
    struct PairKey
    {
        std::uint64_t a, b;
        // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison's own 0, not a pointer
        friend auto operator<=>(const PairKey&, const PairKey&) = default;
    };
    struct ContactData;

    void Classify(ColliderState& state);
    void CreateObject(ColliderState& state);
    void DestroyObject(ColliderState& state);
    bool BuildShape(ColliderState& state, const ColliderShape& desc, const glm::vec3& scale);
    void Place(ColliderState& state, const glm::mat4& world, bool teleport);
    void SyncBody(ColliderState& state);
    void PushBodySettings(ColliderState& state);
    void WriteBackBodies();
    void CollectContacts(std::map<PairKey, ContactData>& out);
    void CollectTriggers(std::set<PairKey>& out);
    ColliderState* StateOf(std::uint64_t id) const;
    void RemovePairFromCache(ColliderState& a, ColliderState& b);

    std::unique_ptr<btDefaultCollisionConfiguration> m_Config;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_Sim;
    std::unique_ptr<btOverlapFilterCallback> m_SimFilter;
    std::unique_ptr<btCollisionDispatcher> m_QueryDispatcher;
    std::unique_ptr<btBroadphaseInterface> m_QueryBroadphase;
    std::unique_ptr<btCollisionWorld> m_Query;
    std::unique_ptr<btOverlapFilterCallback> m_QueryFilter;

    /// In id order, so that every walk over them repeats exactly.
    std::vector<std::unique_ptr<ColliderState>> m_States;
    std::unordered_map<std::uint64_t, ColliderState*> m_ById;
    std::unordered_set<const GameObject*> m_Movers;
    std::set<PairKey> m_IgnoredPairs;
    std::array<std::uint32_t, 32> m_LayerCollides;
    std::vector<std::pair<int, std::function<void()>>> m_PreSteps;
    int m_NextPreStep = 0;
    std::set<PairKey> m_PrevContacts;
    std::set<PairKey> m_PrevTriggers;
    std::vector<int> m_EngineSteps;
};

} // namespace engine
