/*
 * Drives one pooled zombie through its lives: the pool hooks reset its flags and hit listeners,
 * and each frame then checks for death, a stun or a dead target before it chases, turns and
 * attacks. Timed effects run as routines that share the state flags and the agent's speed, which
 * is worked out again from m_CurrentSpeed when an effect ends. Death is noticed by polling the
 * root Health, not through the hit event, and ends with the object going back to its pool.
 */
#include "combatants/Enemy.h"

#include "combatants/Health.h"
#include "foundation/GameSettings.h"
#include "foundation/GlobalData.h"
#include "foundation/PoolManager.h"
#include "match/EnemySpawner.h"
#include "match/GameModeBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "profile/PlayerDataManager.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace
{
// Compared with the full distance between the two objects' positions, height included.
constexpr float kAttackReach = 2.5f;
// Seconds between steps of the speed ramp, with the gain per step below. From speed 2 to a limit
// of 5 it takes six gains, so at least 120 s.
constexpr float kRampStep = 20;
constexpr float kRampGain = 0.5f;
// Agent speed from which the running animation is switched on.
constexpr float kRunningSpeed = 4;
constexpr int kGaitLayer = 1;

// A random state name numbered from 1 to `count`. Range leaves out its upper bound, hence the + 1:
// Pick("Attack", 2) gives "Attack1" or "Attack2".
std::string Pick(const char* name, int count)
{
    return name + std::to_string(engine::Random::Range(1, count + 1));
}

/// Where each of the four deaths lays the head, in the zombie's own frame (it faces +Z): over
/// backwards, face down ahead, round and onto its side behind, thrown back and twisting.
constexpr glm::vec3 kFalls[4] = {{0, 0, -1}, {0, 0, 1}, {-0.26f, 0, -0.97f}, {-0.57f, 0, -0.82f}};
/// The length of a body laid out, from the feet.
constexpr float kFallLength = 1.8f;

/// How far a fall along `direction` from `feet` goes before the level stops it (other bodies
/// and the player do not).
float RoomToFall(const glm::vec3& feet, const glm::vec3& direction)
{
    // Raised half a unit so that the ray does not run along the floor itself.
    const glm::vec3 from = feet + glm::vec3(0, 0.5f, 0);
    // The first hit that is not skipped decides the result, which relies on the hits coming
    // nearest first.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, direction, kFallLength, engine::LayerMask::kEverything,
                                     engine::QueryTriggerInteraction::Ignore, true))
    {
        engine::GameObject& what = hit.gameObject();
        // The parent search also covers hit zones on child objects, the dying zombie's own
        // included: SetDead picks the death before it disables the colliders.
        if (what.GetComponentInParent<Enemy>() || what.Tag() == "Player")
            continue;
        return hit.distance;
    }
    return kFallLength;
}

/// One of the four deaths at random, among those whose fall has room: a body does not fall
/// through a wall or a barrier. With room for none, the one with the most.
std::string DeathWithRoom(const engine::Transform& body)
{
    float room[4];
    int free = 0, roomiest = 0;
    for (int i = 0; i < 4; ++i)
    {
        room[i] = RoomToFall(body.Position(), body.Rotation() * kFalls[i]);
        free += room[i] >= kFallLength;
        // The strict comparison lets the lowest number win a tie.
        if (room[i] > room[roomiest])
            roomiest = i;
    }
    if (free == 0)
        return "Death" + std::to_string(roomiest + 1);
    // Picks among the free falls only. With room {1.8, 0.6, 1.8, 1.8}, free is 3; a pick of 1 is
    // counted down at index 0, passes over index 1 and returns "Death3" at index 2.
    int pick = engine::Random::Range(0, free);
    for (int i = 0; i < 4; ++i)
        if (room[i] >= kFallLength && pick-- == 0)
            return "Death" + std::to_string(i + 1);
    // Not reached while pick is below free; it only gives every path a return value.
    return "Death1";
}
} // namespace

Enemy::~Enemy() = default;

// ---------------------------------------------------------------------------------------------
// Components, found at first use

engine::Animator& Enemy::AnimatorComponent()
{
    if (!m_Animator)
        m_Animator = Owner().GetComponent<engine::Animator>();
    return *m_Animator;
}

engine::AudioSource& Enemy::AudioSourceComponent()
{
    if (!m_AudioSource)
        m_AudioSource = Owner().GetComponent<engine::AudioSource>();
    return *m_AudioSource;
}

engine::NavMeshAgent* Enemy::Agent()
{
    // The flag, not the reference, marks the search as done, so a missing or destroyed agent stays
    // null and is not searched for again every frame.
    if (!m_ComponentsFound)
    {
        m_ComponentsFound = true;
        m_NavMeshAgent = Owner().GetComponent<engine::NavMeshAgent>();
    }
    return m_NavMeshAgent.Get();
}

const std::vector<engine::Collider*>& Enemy::Colliders()
{
    // The list is built once, so colliders added to the object afterwards are not switched on and
    // off with the rest.
    if (!m_CollidersFound)
    {
        m_CollidersFound = true;
        m_Colliders = Owner().GetComponentsInChildren<engine::Collider>(true);
    }
    return m_Colliders;
}

const std::vector<Health*>& Enemy::HealthList()
{
    if (!m_HealthListFound)
    {
        m_HealthListFound = true;
        m_HealthList = Owner().GetComponentsInChildren<Health>(true);
    }
    return m_HealthList;
}

// The root is the Health whose parentHealth is unset. If several qualify, the last in the list
// wins; if none does, the result is null.
Health* Enemy::MainHealth()
{
    if (m_MainHealth)
        return m_MainHealth;
    Health* root = nullptr;
    for (Health* health : HealthList())
        if (!health->parentHealth)
            root = health;
    return root;
}

// Keeps the target and its Health as a pair, because OnFrame and Attack read m_TargetHealth on the
// strength of m_Target alone.
void Enemy::SetTarget(engine::GameObject* target)
{
    m_Target = target;
    m_TargetHealth = nullptr;
    if (!target)
        return;
    m_TargetHealth = target->GetComponent<Health>();
    if (!m_TargetHealth)
        throw engine::Exception("Target '" + target->Name() + "' of " + Owner().Name() +
                                " doesn't have Health Component.");
}

// ---------------------------------------------------------------------------------------------
// Speed

void Enemy::UpdateSpeed()
{
    // Overwrites whatever a hit, a stun or an attack has set on the agent.
    if (auto* agent = Agent())
        agent->speed = GetCurrentSpeed();
}

float Enemy::GetCurrentSpeed() const
{
    // A speed of 4 becomes 1 while tranquilized. m_CurrentSpeed itself is left alone, so the
    // ramp's gains outlast the effect.
    return m_Tranquilized ? m_CurrentSpeed * 0.25f : m_CurrentSpeed;
}

float Enemy::GetDistanceFromPosition(const glm::vec3& position) const
{
    return glm::distance(GetTransform().Position(), position);
}

float Enemy::GetSlowFactor(TessarokGame::Difficulty difficulty)
{
    switch (difficulty)
    {
    case TessarokGame::Difficulty::Standard:
        return 0.5f;
    case TessarokGame::Difficulty::Hardcore:
    case TessarokGame::Difficulty::Insane:
        return 0.25f;
    }
    throw engine::Exception("Invalid Difficulty: " + std::to_string(static_cast<int>(difficulty)));
}

// ---------------------------------------------------------------------------------------------
// Pool hooks and the first run

void Enemy::OnPooledObjectInstantiated()
{
    // The agent stays off until OnPooledObjectAfterActive enables it for a life.
    if (auto* agent = Agent())
        agent->SetEnabled(false);
}

void Enemy::OnPooledObjectAfterActive()
{
    engine::Animator& animator = AnimatorComponent();
    // Undoes what the last death left behind: SetDead sets the gait layer to 0 and disables the
    // colliders and the agent.
    animator.SetLayerWeight(kGaitLayer, 1);
    animator.Rebind();
    for (engine::Collider* collider : Colliders())
        collider->SetEnabled(true);

    // A copy handed back without dying still holds last life's listeners: one per life.
    RemoveHitListeners();
    for (Health* health : HealthList())
        m_HitListeners.emplace_back(
            health, health->OnHit().AddListener(*this, [this](Health& h, DamageType type, float amount)
                                                { HandleHit(h, type, amount); }));

    // A routine cut off by the return to the pool never clears its flag, so the flags are reset
    // here. A chaseLock left set would keep Chase from ever choosing a new destination.
    chaseLock = false;
    m_Tranquilized = false;
    m_Attacking = false;
    m_Dead = false;
    m_Running = false;
    m_SlowingDown = false;
    if (auto* agent = Agent())
        agent->SetEnabled(true);
    // Started after the flags are reset, because the ramp quits at once when m_Dead is set.
    m_CoEnhanceStats = StartRoutine(CoEnhanceStats());
    if (headMesh)
        headMesh->SetActive(true);
    OnSpawn();
}

void Enemy::OnPooledObjectReturn()
{
    StopRoutine(m_CoEnhanceStats);
    // Deactivation ended the stun timer with every other routine; a copy handed back while
    // stunned (without dying) would otherwise stand still for the rest of its lives.
    m_Stunned = false;
    if (!m_Dead)
    {
        // Handed back alive (the lab's elevator): this life ends without a death. Whoever
        // waited for it to die forgets it, and the spawner's live list lets it go, so that
        // turrets and charges do not aim at it and a later life does not count twice.
        m_OnDead.RemoveAllListeners();
        if (EnemySpawner* spawner = EnemySpawner::Instance())
            spawner->Forget(*this);
    }
}

void Enemy::OnStart()
{
    // The base speed is copied only here. Afterwards the ramp and SetCurrentSpeed change
    // m_CurrentSpeed, and a new value in speed does not reach it.
    m_CurrentSpeed = speed;
    UpdateSpeed();
    m_MainHealth = MainHealth();
    // The function reads m_Tranquilized whenever it is called, so it need not be set again when a
    // tranquilizer starts or ends.
    if (m_MainHealth)
        m_MainHealth->SetDamageParameterFunction(
            [this](float amount)
            { return m_Tranquilized ? amount * GameSettings::TranquilizedDamageMultiplier : amount; });
    // Mutants, and any zombie without a game mode, keep the slowFactor they were given.
    if (GameModeBase::Instance() && Kind() == ZombieKind::Plain)
        slowFactor = GetSlowFactor(GlobalData::Difficulty);
}

// ---------------------------------------------------------------------------------------------
// Each frame

void Enemy::OnFrame()
{
    if (m_Dead)
        return;
    Health* root = MainHealth();
    if (!root)
        throw engine::Exception("The zombie " + Owner().Name() + " has no root Health.");
    // Tested before the stun and the target, so that a stunned or idle zombie can still die.
    if (root->Value() <= 0)
    {
        SetDead();
        return;
    }
    if (m_Stunned || !m_Target)
        return;
    // The target has died. Dropping it also ends the speed ramp, which this class starts only at a
    // spawn.
    if (m_TargetHealth->Value() <= 0)
    {
        m_Target = nullptr;
        m_TargetHealth = nullptr;
        StopRoutine(m_CoEnhanceStats);
        return;
    }
    // Rotate and CheckAttack use m_Target without a test of their own, so these calls must stay
    // below the returns above.
    Chase();
    Rotate();
    CheckAttack();
    engine::NavMeshAgent* agent = Agent();
    // Once on, the running animation stays on through attacks and hits, although they drop the
    // agent's speed.
    if (!m_Running && agent && agent->speed >= kRunningSpeed)
    {
        m_Running = true;
        AnimatorComponent().SetBool("IsRunning", true);
    }
}

// Rotate aims at the target's position and so tilts the body when the two stand at different
// heights; clearing the pitch afterwards keeps it upright.
void Enemy::OnLateFrame()
{
    glm::vec3 angles = GetTransform().EulerAngles();
    angles.x = 0;
    GetTransform().SetEulerAngles(angles);
}

void Enemy::Chase()
{
    if (chaseLock || !m_Target)
        return;
    const glm::vec3 at = m_Target->GetTransform().Position();
    // Called only to fill m_NavMeshAgent, which the next line uses directly.
    Agent();
    m_NavMeshAgent->SetDestination(at); // a template without an agent raises here
    const float distance = GetDistanceFromPosition(at);
    // Sets how long the destination is kept: 0.2 s at a distance of 8, 0.5 s at 15. Beyond 20 no
    // lock is set, and the destination is renewed every frame.
    float lock = 0;
    if (distance <= 5)
        lock = 0.1f;
    else if (distance <= 10)
        lock = 0.2f;
    else if (distance <= 20)
        lock = 0.5f;
    if (lock > 0)
    {
        chaseLock = true;
        Restart(m_CoResetChaseLock, CoResetChaseLock(lock));
    }
}

void Enemy::Rotate()
{
    engine::Transform& t = GetTransform();
    glm::vec3 toTarget = m_Target->GetTransform().Position() - t.Position();
    // Straight above or below there is no heading to turn to.
    if (toTarget.x * toTarget.x + toTarget.z * toTarget.z < 1e-8f)
        return;
    // The left-handed form turns +Z towards the target, the same facing that kFalls assumes. It
    // needs a unit vector.
    const glm::quat look = glm::quatLookAtLH(glm::normalize(toTarget), glm::vec3(0, 1, 0));
    // Clamped so that a long frame cannot turn past the target. At rotationSpeed 2, a frame of
    // 0.02 s covers 4% of the remaining turn, and one of 0.5 s or more covers all of it.
    const float factor = std::clamp(engine::Time::DeltaTime() * rotationSpeed, 0.0f, 1.0f);
    t.SetRotation(glm::slerp(t.Rotation(), look, factor));
}

void Enemy::CheckAttack()
{
    if (m_Dead)
        return;
    const glm::vec3 toTarget = m_Target->GetTransform().Position() - GetTransform().Position();
    const float distance = glm::length(toTarget);
    Agent();
    engine::NavMeshAgent* agent = &*m_NavMeshAgent;
    if (distance <= kAttackReach)
    {
        const glm::vec3 forward = GetTransform().Forward();
        // At distance 0 there is no direction to compare; a cosine of 1 counts as facing the
        // target and avoids dividing by zero.
        const float cosine = distance > 0 ? glm::dot(glm::normalize(forward), toTarget / distance) : 1;
        // Rounding can carry the cosine slightly past 1, where acos gives NaN and the angle test
        // below would fail.
        const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        // In reach but outside the angle, the agent's stopped state is left as it is while Rotate
        // goes on turning. Only a target out of reach sets a stopped agent going again.
        if (angle <= m_AttackAngle)
        {
            agent->SetStopped(true);
            Attack();
        }
    }
    else if (agent->IsStopped())
        agent->SetStopped(false);
}

void Enemy::Attack()
{
    // CheckAttack calls this every frame while the target is in reach and in front, so this flag
    // is what spaces the strikes.
    if (m_Attacking)
        return;
    // The damage lands as the strike starts, not at some point of the animation. While
    // tranquilized, 50 becomes 25.
    m_TargetHealth->TakeDamage(m_Tranquilized ? damage * 0.5f : damage, DamageType::Slashing);
    m_Attacking = true;
    AnimatorComponent().CrossFade(Pick("Attack", 2), 0.1f);
    Restart(m_CoResetAttack, CoResetAttack());
    AudioSourceComponent().PlayOneShot(attackSound);
    // Holds the zombie in place for the cooldown; CoResetAttack gives the speed back.
    if (auto* agent = Agent())
    {
        agent->SetVelocity(glm::vec3(0));
        agent->speed = 0;
    }
}

engine::Routine Enemy::CoResetAttack()
{
    co_await engine::Seconds(attackSpeed);
    m_Attacking = false;
    // The cooldown can run out on a corpse, whose agent SetDead has disabled.
    if (!m_Dead)
        UpdateSpeed();
}

engine::Routine Enemy::CoResetChaseLock(float seconds)
{
    co_await engine::Seconds(seconds);
    chaseLock = false;
}

// Keeps one routine per handle. Without the stop, a 5 s stun renewed after 4 s would be ended by
// the old timer just 1 s later.
void Enemy::Restart(engine::RoutineHandle& handle, engine::Routine routine)
{
    StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

// ---------------------------------------------------------------------------------------------
// Hits and the speed ramp

void Enemy::HandleHit(Health&, DamageType, float)
{
    if (MainHealth()->Value() <= 0)
        return; // the killing hit: the death takes over
    m_SlowingDown = true;
    AnimatorComponent().CrossFade(fmt::format("Hit{0}", engine::Random::Range(1, 3)), 0.01f);
    // Started without a handle, so a second hit adds a routine beside the first instead of
    // replacing it.
    StartRoutine(CoSlowOnHit(slowFactor));
}

engine::Routine Enemy::CoSlowOnHit(float delay)
{
    if (m_Tranquilized || m_Stunned)
        co_return; // the slowing mark stays set until a later slow-down completes
    // The addition is a share, not seconds: a delay of 0.5 with a share of 1 gives 0.5 + 0.5 * 1 =
    // 1 s.
    delay += delay * additionalSlowDownSpeed;
    m_SlowingDown = true;
    if (auto* agent = Agent())
        agent->speed = SlowDownSpeed;
    AnimatorComponent().SetFloat("PlaySpeed", 0.5f);
    co_await engine::Seconds(delay);
    additionalSlowDownSpeed = 0;
    if (Agent())
    {
        // The first of overlapping slow-downs to end restores the speed.
        UpdateSpeed();
        AnimatorComponent().SetFloat("PlaySpeed", 1);
        m_SlowingDown = false;
    }
}

engine::Routine Enemy::CoEnhanceStats()
{
    if (m_Dead)
        co_return;
    while (true)
    {
        co_await engine::Seconds(kRampStep);
        if (!Agent())
            co_return;
        // Waits out a stun or tranquilizer and then an attack cooldown, because UpdateSpeed below
        // would set a held zombie moving again.
        while (m_Stunned || m_Tranquilized)
            co_await engine::NextFrame();
        while (m_Attacking)
            co_await engine::NextFrame();
        engine::NavMeshAgent* agent = Agent();
        if (!agent)
            co_return;
        // A tranquilizer may have begun during the second wait, hence the repeated test. A gain
        // that falls in a hit slow-down is dropped, not postponed; the next chance comes a full
        // step later.
        if (!m_SlowingDown && !m_Tranquilized)
        {
            m_CurrentSpeed += kRampGain;
            UpdateSpeed();
        }
        // The last gain may pass the limit by up to one step.
        if (agent->speed >= maxSpeed || m_Dead)
            co_return;
    }
}

// ---------------------------------------------------------------------------------------------
// Stun and tranquilizer

void Enemy::Stun(float seconds)
{
    if (m_Dead)
        return;
    m_Stunned = true;
    // OnFrame skips the chase during a stun, but the agent would still walk to its last
    // destination, so its speed must go to 0 as well.
    if (auto* agent = Agent())
        agent->speed = 0;
    engine::Animator& animator = AnimatorComponent();
    animator.SetLayerWeight(kGaitLayer, 0);
    animator.SetBool("Stunned", true);
    animator.CrossFade(Pick("Stunned", 2), 0.25f);
    Restart(m_CoResetStun, CoResetStun(seconds));
}

engine::Routine Enemy::CoResetStun(float seconds)
{
    co_await engine::Seconds(seconds);
    // A tranquilizer that outlasts the stun keeps its quarter speed, since GetCurrentSpeed takes
    // it into account.
    if (auto* agent = Agent())
        agent->speed = GetCurrentSpeed();
    m_Stunned = false;
    engine::Animator& animator = AnimatorComponent();
    animator.SetLayerWeight(kGaitLayer, 1);
    animator.SetBool("Stunned", false);
}

void Enemy::Tranquilize(float seconds)
{
    Restart(m_CoTranquilize, CoTranquilize(seconds));
    OnTranquilize();
}

engine::Routine Enemy::CoTranquilize(float seconds)
{
    m_Tranquilized = true;
    UpdateSpeed();
    // Clearing the flag lets OnFrame switch the running animation on again once the agent is back
    // at running speed.
    m_Running = false;
    AnimatorComponent().SetBool("IsRunning", false);
    co_await engine::Seconds(seconds);
    m_Tranquilized = false;
    UpdateSpeed();
}

// ---------------------------------------------------------------------------------------------
// Death and drops

void Enemy::RemoveHitListeners()
{
    // The reference is empty once its Health is destroyed, and then there is nothing to detach
    // from.
    for (auto& [health, id] : m_HitListeners)
        if (health)
            health->OnHit().RemoveListener(id);
    m_HitListeners.clear();
}

void Enemy::SetDead()
{
    // A second pass would count the kill and hand the object back twice.
    if (m_Dead)
        return;
    RemoveHitListeners();
    // Runs before m_Dead is set, so Dead() still answers false inside these listeners.
    m_OnDead.Invoke(*this);

    m_Stunned = false;
    // A stun running out on the corpse would lift the gait layer again.
    StopRoutine(m_CoResetStun);
    m_Dead = true;
    engine::Animator& animator = AnimatorComponent();
    animator.SetLayerWeight(kGaitLayer, 0);
    AudioSourceComponent().PlayOneShot(deadSound);
    animator.CrossFade(DeathWithRoom(GetTransform()), 0.1f);
    for (engine::Collider* collider : Colliders())
        collider->SetEnabled(false);

    PlayerData& profile = PlayerDataManager::SavedData();
    const int scavenger = profile.GetActiveSkillGroup().Scavenger;
    // The chance in percent is the skill level times the setting. Level 2 with a setting of 5
    // would need a draw above 0.9, a chance of 10%.
    if (scavenger > 0 &&
        engine::Random::Value() > 1 - scavenger * GameSettings::Skills::Survival::Scavenger * 0.01f)
        SpawnAmmoBox();

    switch (Kind())
    {
    case ZombieKind::Plain:
        break;
    case ZombieKind::Brute:
        ++profile.killsBrute;
        break;
    case ZombieKind::Bomber:
        ++profile.killsBomber;
        break;
    case ZombieKind::Hunter:
        ++profile.killsHunter;
        break;
    case ZombieKind::Swat:
        ++profile.killsSWAT;
        break;
    case ZombieKind::Commando:
        ++profile.killsCommando;
        break;
    }

    if (auto* agent = Agent())
        agent->SetEnabled(false);
    // The delay leaves the corpse lying for a while. m_Dead is set by then, so
    // OnPooledObjectReturn does not treat this life as one handed back alive.
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner(), 3);
}

void Enemy::SpawnItem(const std::string& poolName)
{
    PoolManager* pools = PoolManager::Instance();
    if (!pools)
        throw engine::Exception("Can't find PoolGroup named " + poolName);
    engine::GameObject& item = pools->Get(poolName, GetTransform().Position(), GetTransform().Rotation());
    // A velocity change ignores mass, so light and heavy items pop up equally fast. An item
    // without a Rigidbody stays where it was placed.
    if (auto* body = item.GetComponent<engine::Rigidbody>())
        body->AddForce(item.GetTransform().Up() * 5.0f, engine::ForceMode::VelocityChange);
}
