/*
 * Runs a pooled projectile from launch to its return. Taking it from the pool resets its state and
 * starts the arming and fuse timers; frames then turn it along its flight, while contacts or a
 * swept ray report impacts. An impact leads either to the subclass's Explosion or to a dud.
 * Explosion is expected to call BeginExplosion first and stop if it returns false, then do its own
 * work, EndExplosion and ReturnAfterClip. The dead and detonated flags make both endings final
 * until the next reset.
 */
#include "weapons/ThrownProjectile.h"

#include "combatants/HitDetector.h"
#include "combatants/Player.h"
#include "foundation/PoolManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace
{
constexpr float kDudLifetime = 3;
constexpr float kSmokeLinger = 3;

// Matches only the object that holds the Player component; its children do not count.
bool IsPlayerObject(const engine::GameObject& object)
{
    const Player* player = Player::Instance();
    return player && &player->Owner() == &object;
}
} // namespace

int ThrownProjectile::WeaponMask()
{
    // A separate flag marks the mask as built, because 0 is itself a possible mask.
    if (!m_MaskReady)
    {
        m_WeaponMask = TessarokGame::HitDetector::ExplosionMask();
        m_MaskReady = true;
    }
    return m_WeaponMask;
}

engine::Rigidbody* ThrownProjectile::Body()
{
    if (!m_Rigidbody)
        m_Rigidbody = Owner().GetComponent<engine::Rigidbody>();
    return m_Rigidbody.Get();
}

// Does not check whether the projectile is armed already, so OnArmed runs at each call.
void ThrownProjectile::SetArm()
{
    m_Armed = true;
    OnArmed();
}

void ThrownProjectile::SetRenderersEnabled(bool enabled)
{
    // The search runs only while the list is empty, so the models found are kept for later
    // flights.
    if (m_MeshRenderers.empty())
        for (engine::MeshRenderer* renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>(true))
            m_MeshRenderers.emplace_back(renderer);
    for (auto& renderer : m_MeshRenderers)
        if (renderer)
            renderer->SetEnabled(enabled);
}

void ThrownProjectile::OnPooledObjectBeforeActive()
{
    if (m_SmokeRef)
    {
        // The last burst or dud detached the trail, so it is attached again and centred before it
        // plays.
        m_SmokeRef->GetTransform().SetParent(&GetTransform(), false);
        m_SmokeRef->GetTransform().SetLocalPosition(glm::vec3(0));
        m_SmokeRef->SetActive(true);
    }
    m_Dead = false;
    m_Detonated = false;
    m_Armed = false;
    m_RollAngle = 0;
    for (auto& object : m_CleanupAfterExplode)
        if (object)
            object->SetActive(true);
    for (auto& object : m_CleanupAfterImpact)
        if (object)
            object->SetActive(true);
    SetRenderersEnabled(true);
    if (m_SmokeParticleSystem)
        m_SmokeParticleSystem->Play();
    if (engine::Rigidbody* body = Body())
        body->useGravity = m_UseGravity;
    OnSpawn();
}

void ThrownProjectile::OnPooledObjectAfterActive()
{
    if (m_DontExplodeBeforeArmed)
    {
        // A timer left from an earlier flight would arm this one too soon, so it is stopped first;
        // the fuse below is handled likewise.
        StopRoutine(m_CoSetArmAfterTime);
        m_CoSetArmAfterTime = StartRoutine(CoSetArmAfterTime(m_ArmedTime));
    }
    if (m_AutoDetonation)
    {
        StopRoutine(m_CoExplodeAfterTime);
        m_CoExplodeAfterTime = StartRoutine(CoExplodeAfterTime(m_DetonationTime));
    }
}

void ThrownProjectile::OnPooledObjectReturn()
{
    if (engine::Rigidbody* body = Body())
    {
        body->useGravity = true;
        // A launch that adds a velocity change builds on the velocity the body has, so leftover
        // speed would alter the next throw.
        body->SetVelocity(glm::vec3(0));
    }
}

engine::Routine ThrownProjectile::CoSetArmAfterTime(float seconds)
{
    co_await engine::Seconds(seconds);
    m_CoSetArmAfterTime = {};
    SetArm();
}

engine::Routine ThrownProjectile::CoExplodeAfterTime(float seconds)
{
    co_await engine::Seconds(seconds);
    // Cleared before the burst, because BeginExplosion stops the routine in this handle, which
    // would be the very one now running.
    m_CoExplodeAfterTime = {};
    Explosion();
}

void ThrownProjectile::OnFrame()
{
    if (m_Dead || m_Detonated)
        return;
    if (m_Rotate)
        // The roll wraps at 350, not 360.
        m_RollAngle = std::fmod(m_RollAngle + m_RotateSpeed * engine::Time::DeltaTime() * 500, 350.0f);
    if (m_ForceSetForward)
        if (engine::Rigidbody* body = Body())
        {
            const glm::vec3 velocity = body->Velocity();
            // A body almost at rest has no direction to normalize, so it keeps its last rotation.
            if (glm::dot(velocity, velocity) > 1e-8f)
            {
                glm::quat facing = glm::quatLookAtLH(glm::normalize(velocity), glm::vec3(0, 1, 0));
                // Multiplying on the right applies the roll about the projectile's own forward
                // axis, after it faces its flight.
                if (m_Rotate)
                    facing = facing * glm::angleAxis(glm::radians(m_RollAngle), glm::vec3(0, 0, 1));
                GetTransform().SetRotation(facing);
            }
        }
    OnUpdate();
}

// Looks ahead along the distance of one step: at 20 units per second and a 0.02 s step the ray is
// 0.4 long. Its own flag enables it; m_ExplodeOnHit is not consulted here.
void ThrownProjectile::OnPhysicsStep()
{
    if (!m_UseHighSpeedCollisionDetection || m_Dead || m_Detonated)
        return;
    engine::Rigidbody* body = Body();
    if (!body)
        return;
    const glm::vec3 step = body->Velocity() * engine::Time::FixedDeltaTime();
    const float length = glm::length(step);
    // Also keeps the division by length below from dividing by zero.
    if (length < 1e-6f)
        return;
    if (!engine::Physics::Raycast(GetTransform().Position(), step / length, m_RaycastHit, length,
                                  WeaponMask()))
        return;
    engine::GameObject& object = m_RaycastHit.gameObject();
    // The ray reports one hit, so when that is the player nothing behind is examined in this step.
    if (IsPlayerObject(object))
        return;
    Impact(object, m_RaycastHit.point);
}

void ThrownProjectile::OnCollisionEnter(const engine::Collision& collision)
{
    if (!m_ExplodeOnHit || m_Dead || m_Detonated || !collision.collider)
        return;
    // With no contact points reported, the projectile's own position stands in for the point of
    // impact.
    const glm::vec3 point =
        collision.contacts.empty() ? GetTransform().Position() : collision.contacts[0].point;
    Impact(collision.gameObject(), point);
}

void ThrownProjectile::Impact(engine::GameObject& object, const glm::vec3& point)
{
    OnImpactTarget(object, point);
    // With the default 0.15 s arming time, a hit after 0.1 s is a dud and one after 0.2 s bursts.
    // With m_DontExplodeBeforeArmed off, any impact bursts.
    if (m_Armed || !m_DontExplodeBeforeArmed)
        Explosion();
    else
        ImpactWithoutArmed();
    AfterImpact();
}

void ThrownProjectile::ImpactWithoutArmed()
{
    if (engine::Rigidbody* body = Body())
    {
        body->useGravity = true;
        body->SetVelocity(glm::vec3(0));
    }
    // The fuse keeps running, and this flag disarms it: a 2 s fuse can end within the dud's 3 s,
    // and BeginExplosion then returns false.
    m_Dead = true;
    for (auto& object : m_CleanupAfterImpact)
        if (object)
            object->SetActive(false);
    if (m_SmokeRef)
    {
        // The trail is detached so that it can fade where it is instead of following the falling
        // dud.
        m_SmokeRef->GetTransform().SetParent(nullptr, true);
        StopSmokeAndDestroyAfterTime(kSmokeLinger);
    }
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner(), kDudLifetime);
}

bool ThrownProjectile::BeginExplosion()
{
    if (m_Dead || m_Detonated)
        return false;
    SetRenderersEnabled(false);
    // Set before the subclass acts, so that an Explosion call arriving during the burst is turned
    // away.
    m_Detonated = true;
    m_DetonatedPosition = GetTransform().Position();
    StopRoutine(m_CoExplodeAfterTime);
    return true;
}

void ThrownProjectile::EndExplosion()
{
    // Looked up at the first burst and kept; without a source or a clip the burst is silent, but
    // the clean-up still runs.
    if (!m_AudioSource)
        m_AudioSource = Owner().GetComponent<engine::AudioSource>();
    if (m_AudioSource && m_ExplosionSoundClip)
        m_AudioSource->PlayOneShot(m_ExplosionSoundClip);
    for (auto& object : m_CleanupAfterExplode)
        if (object)
            object->SetActive(false);
    if (m_SmokeRef)
    {
        m_SmokeRef->GetTransform().SetParent(nullptr, true);
        StopSmokeAndDestroyAfterTime(kSmokeLinger);
    }
}

void ThrownProjectile::StopSmokeAndDestroyAfterTime(float seconds)
{
    if (!m_SmokeRef)
        return;
    // Restarts the wait, so the latest call decides when the trail is switched off.
    StopRoutine(m_CoStopSmokeAndDestroyAfterTime);
    m_CoStopSmokeAndDestroyAfterTime = StartRoutine(CoStopSmokeAndDestroyAfterTime(seconds));
}

engine::Routine ThrownProjectile::CoStopSmokeAndDestroyAfterTime(float seconds)
{
    // Emission ends at once, while the object stays active so that smoke already in the air can
    // fade out.
    if (m_SmokeParticleSystem)
        m_SmokeParticleSystem->Stop();
    co_await engine::Seconds(seconds);
    m_CoStopSmokeAndDestroyAfterTime = {};
    if (m_SmokeRef)
        m_SmokeRef->SetActive(false);
}

void ThrownProjectile::ReturnAfterClip()
{
    // The sound plays from this object, so the return waits for its length; with no clip the delay
    // is 0.
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner(), m_ExplosionSoundClip ? m_ExplosionSoundClip->Length() : 0.0f);
}
