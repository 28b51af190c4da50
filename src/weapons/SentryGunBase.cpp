/*
 * Runs a turret's cycle of seeking, aiming and firing. Each frame, aiming turns the model and
 * decides whether firing is allowed; a shot then follows unless the fire lock is held. A shot
 * takes the lock, and a timed routine releases it, which sets the rate of fire. Bullets and the
 * visibility test are both rays with the same mask and range. Subclasses add their effects through
 * the init, fire, empty-fire and kill hooks.
 */
#include "weapons/SentryGunBase.h"

#include "combatants/DamageType.h"
#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/LanguageManager.h"
#include "foundation/VFXGenerator.h"
#include "match/EnemySpawner.h"
#include "match/GameModeBase.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "match/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace
{
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

/// Normalised linear interpolation of rotations along the shorter arc; `t` is clamped to 0..1.
glm::quat LerpRotation(glm::quat from, const glm::quat& to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative avoids the long way round.
    if (glm::dot(from, to) < 0)
        from = -from;
    return glm::normalize(from * (1 - t) + to * t);
}

/// The angle in degrees between two directions; 0 when either has no length.
float AngleBetween(const glm::vec3& a, const glm::vec3& b)
{
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la <= 0 || lb <= 0)
        return 0;
    // Rounding can push the cosine slightly past 1, where acos would give NaN, hence the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kDegrees;
}
} // namespace

void SentryGunBase::SetBulletsLeft(int bullets)
{
    m_BulletsLeft = bullets;
    UpdateIndicators();
}

void SentryGunBase::OnPooledObjectBeforeActive()
{
    Player* player = Player::Instance();
    // Fetched anew at each take, since a pooled turret can outlive the player it last served.
    m_PlayerHealth = player ? player->GetHealth() : nullptr;
    m_GameModeBase = GameModeBase::Instance();
    // A copy given back during its fire lock lost the routine that would have released it with
    // its deactivation; every take therefore starts the turret afresh.
    StopRoutine(m_CoResetFireLock);
    m_FireLock = false;
    m_Firing = false;
    m_Target = nullptr;
    m_LostTime = 0;
    UpdateIndicators();
}

void SentryGunBase::OnStart()
{
    m_AudioSource = Owner().GetComponent<engine::AudioSource>();
    if (m_AudioSource && m_LoopFireSound)
        m_AudioSource->loop = true;
    // The listed layers are left out, so shop areas or dropped items do not stop bullets or block
    // the line of fire.
    m_WeaponMask = engine::LayerMask::AllExcept({"Shop", "Ignore Raycast", "TransparentFX", "UI", "Items"});
    // Frames do nothing until this is set, so aiming and firing never run without the mask.
    m_Ready = true;
    OnInit();
    UpdateIndicators();
}

engine::AudioSource* SentryGunBase::Source() const
{
    return m_AudioSource.Get();
}

void SentryGunBase::OnFrame()
{
    if (!m_isEnabled || !m_Ready)
        return;
    // Once the player is dead the turret neither aims nor fires, and a looping sound is silenced
    // here because the check further down is not reached.
    if (m_PlayerHealth && m_PlayerHealth->Value() <= 0)
    {
        if (engine::AudioSource* source = Source())
            source->Stop();
        return;
    }
    // A live target is kept even when another zombie comes nearer; a new search starts only when
    // it is gone or dead.
    if (m_GameModeBase && (!m_Target || m_Target->Dead()))
        FindNearestTarget();
    if (m_Target)
        Aim();
    if (m_Firing && !m_FireLock)
        Fire();
    // A looped clip does not end by itself, so it is stopped once firing ceases.
    if (!m_Firing && m_LoopFireSound)
        if (engine::AudioSource* source = Source(); source && source->IsPlaying())
            source->Stop();
}

void SentryGunBase::FindNearestTarget()
{
    // Cleared first, so an empty list or one with only dead zombies leaves the turret idle.
    m_Target = nullptr;
    m_Firing = false;
    EnemySpawner* spawner = EnemySpawner::Instance();
    if (!spawner)
        return;
    const glm::vec3 here = GetTransform().Position();
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Enemy>& zombie : spawner->zombies)
    {
        if (!zombie || zombie->Dead())
            continue;
        const float distance = glm::distance(here, zombie->GetTransform().Position());
        // Strictly less, so of two zombies at equal distance the earlier in the list wins.
        if (distance < nearest)
        {
            nearest = distance;
            m_Target = zombie;
        }
    }
}

void SentryGunBase::Aim()
{
    if (!m_TurretTransform || !m_GunTransform)
        return;
    const glm::vec3 look = m_Target->GetTransform().Position() - GetTransform().Position();
    const float flat = std::sqrt(look.x * look.x + look.z * look.z);
    // A target straight above or below has no heading, so the current yaw is kept. Otherwise x =
    // 10, z = 0 gives 90 degrees.
    const float yaw = flat > 0 ? std::atan2(look.x, look.z) * kDegrees : m_TurretTransform->EulerAngles().y;
    // Positive pitch looks down.
    const float pitch = std::atan2(-look.y, flat) * kDegrees;
    // The share of the remaining turn made this frame: 0.02 s at speed 6 gives 0.12. The clamp in
    // the interpolation prevents overshoot on long frames.
    const float t = engine::Time::DeltaTime() * m_RotatingSpeed;
    m_TurretTransform->SetRotation(
        LerpRotation(m_TurretTransform->Rotation(), engine::Transform::EulerToQuat({0, yaw, 0}), t));
    m_GunTransform->SetLocalRotation(
        LerpRotation(m_GunTransform->LocalRotation(), engine::Transform::EulerToQuat({pitch, 0, 0}), t));

    // Tested after the turn, so the cone and the ray use this frame's pose.
    const bool inCone = CheckTargetIsInFov(m_Target->GetTransform());
    const bool inRange = CheckTargetIsInRange(look);
    const bool visible = CheckTargetIsVisible();
    m_Firing = inCone && inRange && visible;
    if (visible)
        return;
    // Not cleared when the line of fire is clear again: every frame without a `Health` in it
    // counts toward dropping the target.
    m_LostTime += engine::Time::DeltaTime();
    if (m_LostTime >= m_ResetTimeOnLost)
    {
        m_Target = nullptr;
        m_LostTime = 0;
    }
}

bool SentryGunBase::CheckTargetIsInFov(const engine::Transform& target) const
{
    if (!m_TurretTransform)
        return false;
    // Strict comparison: a target at exactly 45 degrees is outside the cone.
    return AngleBetween(target.Position() - m_TurretTransform->Position(), m_TurretTransform->Forward()) <
           kFireCone;
}

bool SentryGunBase::CheckTargetIsInRange(const glm::vec3& direction) const
{
    return glm::length(direction) <= m_Range;
}

bool SentryGunBase::CheckTargetIsVisible() const
{
    if (!m_GunTransform)
        return false;
    engine::RaycastHit hit;
    // The ray follows the gun's present direction, not the line to the target, so the gun must
    // have swung round first. Anything with health counts, not just the chosen target.
    if (!engine::Physics::Raycast(m_GunTransform->Position(), m_GunTransform->Forward(), hit, m_Range,
                                  m_WeaponMask))
        return false;
    engine::GameObject& object = hit.collider->Owner();
    // The player has health too, so standing in the line of fire must be ruled out before the
    // check below.
    if (m_PlayerHealth && &object == &m_PlayerHealth->Owner())
        return false;
    if (Player* player = Player::Instance(); player && &object == &player->Owner())
        return false;
    return object.GetComponent<Health>() != nullptr;
}

void SentryGunBase::Fire()
{
    // Both ways out of this method end in LockFire, which starts the routine that releases the
    // lock.
    m_FireLock = true;
    engine::AudioSource* source = Source();
    if (m_ConsumeAmmo && m_BulletsLeft <= 0)
    {
        if (source)
        {
            source->Stop();
            source->clip = m_DryFireSound;
            if (m_DryFireSound)
                source->Play();
        }
        OnEmptyFire();
        LockFire(kDryFireDelay);
        return;
    }
    // A loop already playing is left alone; restarting it at each shot would cut it off.
    if (source && !(m_LoopFireSound && source->IsPlaying()))
    {
        source->clip = m_FireSound;
        if (m_FireSound)
            source->Play();
    }
    if (m_MuzzleFlash)
    {
        m_MuzzleFlash->Stop();
        m_MuzzleFlash->Play();
    }
    HitDetection();
    if (m_ConsumeAmmo)
        m_BulletsLeft -= 1;
    UpdateIndicators();
    OnFire();
    // The fire rate is a delay in seconds, not shots per second: 0.05 allows at most 20 shots a
    // second.
    LockFire(m_FireRate);
}

void SentryGunBase::HitDetection()
{
    if (!m_ShootPoint)
        return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(m_ShootPoint->Position(), m_ShootPoint->Forward(), hit, m_Range,
                                  m_WeaponMask))
        return;
    engine::GameObject& object = hit.collider->Owner();
    if (object.Tag() != "Enemy")
    {
        TessarokGame::VFX::VFXGenerator::CreateRicochet(hit.point, hit.normal,
                                                        TessarokGame::VFX::VFXGenerator::SurfaceOf(object));
        return;
    }
    Health* health = object.GetComponent<Health>();
    if (!health)
        throw engine::Exception("Target Enemy doesn't have Health Component.");
    // Compared with the value after the hit, so the reward is paid once: 2 before and 0 after is a
    // kill, while 0 before only draws blood.
    const float before = health->Value();
    health->TakeDamage(m_Damage, DamageType::BallisticSMG);
    if (before > 0 && health->Value() <= 0)
    {
        KillReward* reward = object.GetComponentInParent<KillReward>();
        if (!reward)
            throw engine::Exception("Target Enemy doesn't have KillReward Component.");
        if (PointSystem* points = PointSystem::Instance())
            points->SetPoints(points->Points() + reward->points);
        if (UIManager* ui = UIManager::Instance())
            ui->ShowPointInfo(
                fmt::format(fmt::runtime(LanguageManager::Data().InGame.EnemyKilledReward), reward->points));
        OnKill();
    }
    const Enemy* enemy = object.GetComponentInParent<Enemy>();
    TessarokGame::VFX::VFXGenerator::CreateBlood(enemy ? enemy->bloodType : TessarokGame::BloodType::Blood,
                                                 hit.point, object.GetTransform().Rotation());
}

void SentryGunBase::LockFire(float seconds)
{
    // Stopping the previous routine leaves a single pending release, so an older timer cannot end
    // the new lock early.
    StopRoutine(m_CoResetFireLock);
    m_CoResetFireLock = StartRoutine(CoResetFireLock(seconds));
}

engine::Routine SentryGunBase::CoResetFireLock(float seconds)
{
    co_await engine::Seconds(seconds);
    m_FireLock = false;
}

void SentryGunBase::RefillAmmo()
{
    RefillAmmo(m_RefillAmount);
}

void SentryGunBase::RefillAmmo(int amount)
{
    m_BulletsLeft += amount;
    UpdateIndicators();
}

void SentryGunBase::UpdateIndicators()
{
    // The two indicators exclude each other: 101 bullets show neither, 100 show low, 0 shows none
    // left.
    const bool low = m_BulletsLeft > 0 && m_BulletsLeft <= kLowAmmo;
    const bool none = m_BulletsLeft <= 0;
    if (m_LowAmmoIndicator)
        m_LowAmmoIndicator->SetActive(low);
    if (m_NoAmmoIndicator)
        m_NoAmmoIndicator->SetActive(none);
}
