#pragma once

#include "combatants/DamageType.h"
#include "combatants/IStunnable.h"
#include "combatants/ITranquilizable.h"
#include "foundation/GameTypes.h"
#include "foundation/IPooledObject.h"
#include "foundation/VFXGenerator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Animator;
class AudioSource;
class Collider;
class GameObject;
class NavMeshAgent;
} // namespace engine

class Enemy;
class Health;

using EnemyEvent = engine::Event<Enemy&>;

/// Which kind of zombie an `Enemy` is. Plain zombies take the match's hit slow-down; each
/// mutant keeps its own and counts its kills in its own profile counter. A mutant type
/// answers with its kind from `Kind`.
enum class ZombieKind
{
    Plain,
    Brute,
    Bomber,
    Hunter,
    Swat,
    Commando
};

/// The zombie: a pooled object that chases its target over the navigation mesh, turns to face
/// it, strikes when in reach and then waits out a cooldown, is slowed for a moment by each hit,
/// can be stunned and tranquilized, grows faster over time up to a limit, and at death plays a
/// death animation, may drop an ammo box and goes back to its pool after 3 s.
///
/// Its object carries the root `Health`, an `Animator`, an `AudioSource`, a `NavMeshAgent` and
/// a collider of its own (the torso; head and limbs are child hit zones outside it). The
/// spawner gives it its target and values each time it takes it from a pool.
///
/// Its state machine must have, on layer 0, the states "Attack1", "Attack2", "Hit1", "Hit2",
/// "Stunned1", "Stunned2" and "Death1" to "Death4", the bools "IsRunning" and "Stunned" and
/// the float "PlaySpeed" (0.5 during a hit slow-down); layer 1 is weighed 1 while the zombie
/// is alive and not stunned, 0 otherwise.
///
/// The start step is the first-run step: it runs once per object, so a copy taken again keeps
/// the current speed it had reached in its previous life.
class Enemy : public engine::Component, public IStunnable, public ITranquilizable, public IPooledObject
{
public:
    /// Agent speed during a hit slow-down.
    static constexpr float SlowDownSpeed = 0.01f;

    /// Degrees: the widest angle between facing and target at which it strikes.
    float m_AttackAngle = 60;
    bool chaseLock = false;
    float rotationSpeed = 2;
    /// Seconds of cooldown after each attack.
    float attackSpeed = 1;
    /// Base speed, speed limit of the ramp and damage of one attack; the spawner sets them.
    float speed = 2;
    float maxSpeed = 5;
    float damage = 50;
    /// Seconds that a hit slows it.
    float slowFactor = 0.5f;
    TessarokGame::BloodType bloodType = TessarokGame::BloodType::Blood;
    /// The head model, shown again at every spawn.
    engine::Ref<engine::GameObject> headMesh;
    engine::AudioClipPtr attackSound;
    engine::AudioClipPtr deadSound;
    /// Share by which the next hit slow-down is lengthened; cleared when that one ends.
    float additionalSlowDownSpeed = 0;

    ~Enemy() override;

    // IStunnable, ITranquilizable.
    bool Stunned() const override { return m_Stunned; }
    /// Holds it for `seconds`; a new stun restarts the time. Nothing when dead.
    void Stun(float seconds) override;
    bool Tranquilized() const override { return m_Tranquilized; }
    /// Quarter speed, 1.5 × damage taken, half damage dealt, no ramp and no hit slow-down for
    /// `seconds`; a new one restarts the time.
    void Tranquilize(float seconds) override;

    // IPooledObject.
    void OnPooledObjectInstantiated() override;
    void OnPooledObjectBeforeActive() override {}
    /// The spawn of every life.
    void OnPooledObjectAfterActive() override;
    void OnPooledObjectReturn() override;

    bool Dead() const { return m_Dead; }
    EnemyEvent& OnDead() { return m_OnDead; }
    const std::vector<engine::Collider*>& Colliders();
    const std::vector<Health*>& HealthList();
    float CurrentSpeed() const { return m_CurrentSpeed; }
    void SetCurrentSpeed(float value) { m_CurrentSpeed = value; }
    /// The root `Health`; before the first run it is searched each time and not kept.
    Health* MainHealth();

    /// What it chases and strikes, with the `Health` that its strikes hurt (that of the
    /// object itself, which it must have). Null clears it.
    void SetTarget(engine::GameObject* target);
    engine::GameObject* Target() const { return m_Target.Get(); }

    /// Sets the agent's speed to the current speed, a quarter of it while tranquilized.
    void UpdateSpeed();
    float GetCurrentSpeed() const;
    float GetDistanceFromPosition(const glm::vec3& position) const;
    /// Seconds of a plain zombie's hit slow-down in a match of that difficulty.
    static float GetSlowFactor(TessarokGame::Difficulty difficulty);

    /// Takes the named object from the pools at the zombie's place and pops it up.
    void SpawnItem(const std::string& poolName);
    void SpawnAmmoBox() { SpawnItem("AmmoBox"); }
    void SpawnAmmoHandGrenade() { SpawnItem("AmmoHandGrenade"); }

    virtual ZombieKind Kind() const { return ZombieKind::Plain; }

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

protected:
    virtual void OnTranquilize() {}
    virtual void OnSpawn() {}
    virtual void HandleHit(Health& health, DamageType type, float amount);
    virtual engine::Routine CoSlowOnHit(float delay);
    virtual engine::Routine CoEnhanceStats();
    virtual void SetDead();
    virtual void Attack();

    engine::Animator& AnimatorComponent();
    engine::AudioSource& AudioSourceComponent();
    /// Null once the agent is gone.
    engine::NavMeshAgent* Agent();

    bool m_Stunned = false;
    bool m_Tranquilized = false;
    bool m_Attacking = false;
    bool m_Dead = false;
    bool m_Running = false;
    bool m_SlowingDown = false;
    float m_CurrentSpeed = 0;
    engine::RoutineHandle m_CoEnhanceStats;

private:
    void Chase();
    void Rotate();
    void CheckAttack();
    void Restart(engine::RoutineHandle& handle, engine::Routine routine);
    void RemoveHitListeners();
    engine::Routine CoResetStun(float seconds);
    engine::Routine CoTranquilize(float seconds);
    engine::Routine CoResetChaseLock(float seconds);
    engine::Routine CoResetAttack();

    engine::RoutineHandle m_CoResetStun;
    engine::RoutineHandle m_CoTranquilize;
    engine::RoutineHandle m_CoResetChaseLock;
    engine::RoutineHandle m_CoResetAttack;
    EnemyEvent m_OnDead;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
    bool m_ComponentsFound = false;
    std::vector<engine::Collider*> m_Colliders;
    bool m_CollidersFound = false;
    std::vector<Health*> m_HealthList;
    bool m_HealthListFound = false;
    Health* m_MainHealth = nullptr;
    /// The hit listeners of this life, by the `Health` they listen to.
    std::vector<std::pair<engine::Ref<Health>, engine::ListenerId>> m_HitListeners;
    engine::Ref<engine::GameObject> m_Target;
    engine::Ref<Health> m_TargetHealth;
};
