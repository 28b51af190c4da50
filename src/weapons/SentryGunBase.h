#pragma once

#include "foundation/IPooledObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

namespace engine
{
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

class Enemy;
class GameModeBase;
class Health;

/// A turret that shoots zombies for the player. It turns its yaw part and its gun toward the
/// nearest live zombie of the spawner's list and fires hit-scan bullets while the target is
/// inside a 45-degree cone, within range and a `Health` stands in its line of fire. Each shot
/// uses a bullet; the low- and no-ammo indicators follow the count. Both kinds come from pools,
/// so every take starts a turret afresh: unlocked, without a target, indicators true.
class SentryGunBase : public engine::Component, public IPooledObject
{
public:
    static constexpr float m_ResetTimeOnLost = 2.0f;
    /// Half the opening of the fire cone, in degrees.
    static constexpr float kFireCone = 45;
    /// Bullets at or below which the low-ammo indicator shows.
    static constexpr int kLowAmmo = 100;
    /// Seconds between dry shots when out of bullets.
    static constexpr float kDryFireDelay = 1;

    bool m_isEnabled = true;
    bool m_ConsumeAmmo = true;
    int m_BulletsLeft = 500;
    int m_RefillAmount = 500;
    float m_Damage = 3;
    float m_Range = 30;
    float m_RotatingSpeed = 6;
    float m_FireRate = 0.05f;
    /// Parts of the turret's own model; they live as long as it does.
    engine::Transform* m_TurretTransform = nullptr;
    engine::Transform* m_GunTransform = nullptr;
    engine::Ref<engine::ParticleSystem> m_MuzzleFlash;
    engine::Transform* m_ShootPoint = nullptr;
    engine::Ref<engine::GameObject> m_LowAmmoIndicator;
    engine::Ref<engine::GameObject> m_NoAmmoIndicator;
    bool m_LoopFireSound = false;
    engine::AudioClipPtr m_FireSound;
    engine::AudioClipPtr m_DryFireSound;

    ~SentryGunBase() override = default;

    int BulletsLeft() const { return m_BulletsLeft; }
    /// Sets the count and shows it on the indicators.
    void SetBulletsLeft(int bullets);
    float RotatingSpeed() const { return m_RotatingSpeed; }
    void SetRotatingSpeed(float speed) { m_RotatingSpeed = speed; }
    float Damage() const { return m_Damage; }
    void SetDamage(float damage) { m_Damage = damage; }

    Enemy* Target() const { return m_Target.Get(); }
    bool FireLock() const { return m_FireLock; }
    bool Firing() const { return m_Firing; }
    float LostTime() const { return m_LostTime; }

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

    virtual void OnInit() {}
    virtual void OnFire() {}
    virtual void OnEmptyFire() {}
    virtual void OnKill() {}
    /// Adds `m_RefillAmount` bullets through the virtual refill.
    void RefillAmmo();
    virtual void RefillAmmo(int amount);

    bool CheckTargetIsInFov(const engine::Transform& target) const;
    bool CheckTargetIsInRange(const glm::vec3& direction) const;
    bool CheckTargetIsVisible() const;

    void OnStart() override;
    void OnFrame() override;

protected:
    void UpdateIndicators();

private:
    void FindNearestTarget();
    void Aim();
    void Fire();
    void HitDetection();
    void LockFire(float seconds);
    engine::Routine CoResetFireLock(float seconds);
    engine::AudioSource* Source() const;

    engine::Ref<Enemy> m_Target;
    engine::Ref<engine::AudioSource> m_AudioSource;
    bool m_FireLock = false;
    bool m_Firing = false;
    engine::Ref<GameModeBase> m_GameModeBase;
    int m_WeaponMask = 0;
    engine::Ref<Health> m_PlayerHealth;
    bool m_Ready = false;
    float m_LostTime = 0;
    engine::RoutineHandle m_CoResetFireLock;
};
