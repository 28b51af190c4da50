#pragma once

#include "foundation/IPooledObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class AudioSource;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
} // namespace engine

/// The flight of a pooled projectile or thrown charge: a rigid body that arms `m_ArmedTime`
/// after it is taken, bursts when its fuse runs out or, as its flags say, on an impact; an
/// impact before arming is a dud that falls and goes back to the pool after 3 s. Fast flight
/// may check a swept ray each physics step against tunnelling. Once burst or dud, every step
/// and contact does nothing until the next time it is taken.
///
/// What the burst does is the subclass's `Explosion`; a hit on something at an impact is its
/// `OnImpactTarget`, and what follows an impact (and only an impact) its `AfterImpact`.
class ThrownProjectile : public engine::Component, public IPooledObject
{
public:
    bool m_AutoDetonation = true;
    bool m_ExplodeOnHit = false;
    /// Also enables the arming timer; without it the projectile arms only through `SetArm`.
    bool m_DontExplodeBeforeArmed = true;
    float m_ArmedTime = 0.15f;
    float m_DetonationTime = 2;
    bool m_UseGravity = true;
    bool m_ForceSetForward = false;
    bool m_Rotate = false;
    float m_RotateSpeed = 1;
    bool m_UseHighSpeedCollisionDetection = false;
    /// The smoke trail: a child while flying, left behind at the burst.
    engine::Ref<engine::GameObject> m_SmokeRef;
    engine::Ref<engine::ParticleSystem> m_SmokeParticleSystem;
    std::vector<engine::Ref<engine::GameObject>> m_CleanupAfterExplode;
    std::vector<engine::Ref<engine::GameObject>> m_CleanupAfterImpact;
    /// Its models; found among its children when the content names none.
    std::vector<engine::Ref<engine::MeshRenderer>> m_MeshRenderers;
    /// Played once at the burst; its length also times the return to the pool.
    engine::AudioClipPtr m_ExplosionSoundClip;

    bool Detonated() const { return m_Detonated; }
    bool Armed() const { return m_Armed; }
    bool Dead() const { return m_Dead; }
    float RollAngle() const { return m_RollAngle; }
    const glm::vec3& DetonatedPosition() const { return m_DetonatedPosition; }
    float ArmedTime() const { return m_ArmedTime; }
    void SetArmedTime(float seconds) { m_ArmedTime = seconds; }
    /// The layers that its rays hit: all but "Shop", "Ignore Raycast", "TransparentFX", "UI",
    /// "Items" and "ForceField". Built once.
    int WeaponMask();

    /// Bursts now.
    void Detonate() { Explosion(); }
    /// Armed now.
    void SetArm();
    /// Stops the trail's emitter at once and deactivates the trail after `seconds`.
    void StopSmokeAndDestroyAfterTime(float seconds);

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override;
    void OnPooledObjectReturn() override;

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    /// The burst; does nothing when burst or dud already.
    virtual void Explosion() = 0;
    /// The start of a burst that the subclass shares: models hidden, flag and place recorded.
    /// False when the projectile is spent already.
    bool BeginExplosion();
    /// The end of it: the sound, the clean-up and the smoke left behind.
    void EndExplosion();
    /// Back to the pool once the burst's sound has played out.
    void ReturnAfterClip();
    virtual void OnSpawn() {}
    virtual void OnArmed() {}
    virtual void OnUpdate() {}
    /// What it struck at an impact, before the burst or dud.
    virtual void OnImpactTarget(engine::GameObject&, const glm::vec3&) {}
    /// After an impact's burst or dud.
    virtual void AfterImpact() {}
    void SetRenderersEnabled(bool enabled);
    engine::Rigidbody* Body();

private:
    void Impact(engine::GameObject& object, const glm::vec3& point);
    void ImpactWithoutArmed();
    engine::Routine CoSetArmAfterTime(float seconds);
    engine::Routine CoExplodeAfterTime(float seconds);
    engine::Routine CoStopSmokeAndDestroyAfterTime(float seconds);

    bool m_Detonated = false;
    bool m_Armed = false;
    bool m_Dead = false;
    float m_RollAngle = 0;
    glm::vec3 m_DetonatedPosition{0};
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    int m_WeaponMask = 0;
    bool m_MaskReady = false;
    engine::RaycastHit m_RaycastHit;
    engine::RoutineHandle m_CoStopSmokeAndDestroyAfterTime;
    engine::RoutineHandle m_CoSetArmAfterTime;
    engine::RoutineHandle m_CoExplodeAfterTime;
};
