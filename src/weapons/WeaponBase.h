#pragma once

#include "combatants/DamageType.h"
#include "match/Crosshair.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/CaseType.h"
#include "weapons/WeaponType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Animator;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

class BodyUpgrade;
class CheekPadUpgrade;
class CompensatorUpgrade;
class DamageUpgrade;
class Enemy;
class ExMagUpgrade;
class ExplosiveDamageUpgrade;
class FastFireUpgrade;
class FullAutoCompensatorUpgrade;
class GripUpgrade;
class HologramSightUpgrade;
class IronSightUpgrade;
class LaserSightUpgrade;
class LongBarrelUpgrade;
class LookFollowRotator;
class MultiChannelAudioSource;
class MuzzlebrakeUpgrade;
class ShellCarrierUpgrade;
class ShortBarrelUpgrade;
class ShortStockUpgrade;
class SpeedloaderUpgrade;
class StockUpgrade;
class SuppressorUpgrade;
class TelescopicScopeUpgrade;
class WeaponSway;
namespace WeaponBobbingV2
{
class WeaponBobBase;
}

/// The base of every hand-held weapon: its numbers, the fire cycle with its locks, hit-scan
/// with spread, penetration and distance bands, recoil, the reload and the delayed reload, the
/// aim pose with the scope, the sprint state, the animation events of its clips and the clip and
/// reserve bookkeeping. One weapon object per weapon name lives under the weapon manager; only
/// the weapon in hand is active, and nothing happens before `Init`.
///
/// The weapon's clips call its events by name through its animator: "OnDraw", "OnDrawRelease",
/// "OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish", "OnCaseOut", plus the family's and
/// the model's own (`EventNames`).
class WeaponBase : public engine::Component
{
public:
    using WeaponType = TessarokGame::Weapon::WeaponType;
    using WeaponFireType = TessarokGame::Weapon::WeaponFireType;

    static constexpr float DISTANCE_LONG = 30;
    static constexpr float DISTANCE_MIDDLE = 15;

    // Aim and scope.
    bool canAim = true;
    glm::vec3 ironSightOffset{0};
    glm::vec3 ironSightAngleOffset{0};
    float ironSightSpeed = 10;
    bool useScopeTexture = false;
    std::vector<engine::Ref<engine::MeshRenderer>> hidingMeshesOnScoped;
    float zoomAmount = 1;
    float m_ScopedTime = 0.2f;
    float m_AimedTime = 0;
    bool m_Scoped = false;

    // Ammunition.
    bool useAmmo = true;
    int ammoPerClip = 30;
    int maxAmmo = 120;
    float ammoCostPerBullet = 1;
    int pickupAmmo = 10;

    // Sounds.
    std::vector<engine::AudioClipPtr> fireSounds;
    engine::AudioClipPtr dryFireSound;
    engine::AudioClipPtr magoutSound;
    engine::AudioClipPtr maginSound;
    engine::AudioClipPtr boltSound;
    /// Also the pump sound of the shell-by-shell guns.
    engine::AudioClipPtr drawSound;
    engine::AudioClipPtr drawReleaseSound;

    // Automatic fire (touch play).
    bool supportAutoFire = true;
    float autoFireRange = 20;

    // The fire cycle.
    int burstFired = 0;
    bool isFireLocked = false;
    bool isBurstFireLocked = false;
    float m_FireLockTime = 0;
    float m_BurstFireLockTime = 0;

    engine::Ref<engine::ParticleSystem> muzzleFlash;
    CaseType m_CaseType = CaseType::Pistol;
    /// Where cases appear; unset, the weapon ejects none. A child of the weapon.
    engine::Transform* caseSpawnPoint = nullptr;
    glm::vec3 casingSpawnVelocity{5, 0, 0};
    float casingRandomPushForceMin = 2;
    float casingRandomPushForceMax = 4;

    WeaponType weaponType = WeaponType::Pistol;
    DamageType damageType = DamageType::Unknown;
    WeaponFireType fireType = WeaponFireType::SemiAuto;
    ::Crosshair crosshair = ::Crosshair::Cross;
    /// Takes no part in the per-frame cycle (items used only through their own animation).
    bool noneFiringWeapon = false;
    int burstFireCount = 3;
    /// Seconds between the rounds of a burst.
    float burstFireRate = 1;
    float damage = 20;
    float damageMultiplierClose = 1;
    float damageMultiplierMiddle = 1;
    float damageMultiplierLong = 1;
    /// Seconds between shots: a delay, not shots per second.
    float fireRate = 1;
    float range = 100;
    int pellets = 1;
    float spread = 0.5f;
    float recoil = 0.5f;
    /// Extra targets one ray may pass through.
    int penetrationCount = 0;
    /// The muzzle: origin and forward axis of the shots. A child of the weapon.
    engine::Transform* shootPoint = nullptr;
    int bulletsLeft = 0;
    int bulletsInClip = 0;
    float originalBobAmount = 0;

    bool isEnabled = false;
    bool isReloading = false;
    bool isInitialized = false;
    bool isRunning = false;
    int weaponMask = 0;

    ~WeaponBase() override;

    /// The weapon's name in the profile.
    virtual std::string_view WeaponName() const = 0;

    // Set-up and selection (called by the weapon manager).
    void Init();
    virtual void Select();

    // The fire cycle.
    virtual void Fire();
    virtual float GetFireRate() const;
    void CheckAutoFire();
    void CheckFireLock();
    void CheckBurstFireLock();
    void SetFireLock(float time) { m_FireLockTime = time; }
    void SetBurstFireLock(float time) { m_BurstFireLockTime = time; }

    // Ammunition.
    virtual void RefillAmmo();
    void ResetAmmo();
    /// The points the missing ammunition costs, with the trading skill and the arms dealer's
    /// reduction; 0 when nothing is missing, at least 1 otherwise.
    int GetAmmoCost() const;
    /// The price of `bullets` bullets by the same reckoning as `GetAmmoCost`, so that a refill
    /// of everything that is missing is charged exactly what was offered.
    int AmmoCostFor(int bullets) const;
    int GetUsedAmmo() const { return ammoPerClip + maxAmmo - bulletsLeft - bulletsInClip; }
    void InformAmmoRefill() { OnAmmoRefill(); }
    void GiveAmmo(int ammo);
    void UpdateAmmoText() const;
    /// The ammunition line: the language's `InGame.Ammo` with the clip and the reserve.
    std::string AmmoText() const;
    bool ShouldDisplayAmmoText() const;
    void UpdateWeaponText() const;
    void InitAmmoCapacity();
    void LoadUpgrades();
    void InitUpgrades();
    void PlayFireSound();
    void ShowMuzzleFlash();

    // Hits, spread and recoil.
    virtual void HandleFire();
    void HitDetection(float range, float damage);
    float GetDamage() const;
    float GetDamageWithDistance(float damage, float hitDistance) const;
    float GetDamageMultiplier(float distanceFromTarget) const;
    glm::vec3 CalculateSpread(const engine::Transform& t) const;
    virtual float GetSpread() const;
    float GetAimingAccuracy() const;
    virtual void GiveRecoil();
    void IncreaseWeaponKills() const;

    // Reload, aim and sprint.
    void Reload();
    void ReloadAfter(float time);
    void UpdateReloadSpeed();
    float GetReloadSpeed() const;
    virtual std::string GetDrawAnimationName() const;
    virtual std::string GetFireAnimationName() const;
    virtual std::string GetReloadAnimationName() const;
    virtual std::string GetSprintAnimationName() const;
    void CheckAim();
    void Aim();
    void Unaim();
    bool IsAimed() const { return m_ScopedTime <= m_AimedTime; }
    void HideMeshesOnScoped();
    void ShowMeshesOnScoped();
    void CheckRun();
    void EjectCasing();

    // Animation events of every weapon.
    virtual void OnDraw();
    virtual void OnDrawRelease();
    virtual void OnMagOut();
    virtual void OnMagIn();
    virtual void OnBoltPulled();
    virtual void OnReloadFinish();
    virtual void OnCaseOut();

    // Hooks for the families and models; empty here.
    virtual void OnWeaponInit() {}
    virtual void OnHit() {}
    virtual void OnEnemyHit(Enemy&) {}
    virtual void OnFire() {}
    virtual void OnAmmoPickedup() {}
    virtual void OnAmmoRefill() {}
    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    virtual void OnAfterUpdate() {}
    virtual void OnBeforeReload() {}

    engine::Animator* GetAnimator() const;
    MultiChannelAudioSource* AudioSource() const;
    WeaponBobbingV2::WeaponBobBase* WeaponBob() const;
    WeaponSway* Sway() const;
    const glm::vec3& InitPos() const { return m_InitPos; }

    // The upgrade components found at `Init`.
    BodyUpgrade* GetBodyUpgrade() const;
    CompensatorUpgrade* GetCompensatorUpgrade() const;
    ExMagUpgrade* GetExMagUpgrade() const;
    FastFireUpgrade* GetFastFireUpgrade() const;
    FullAutoCompensatorUpgrade* GetFullAutoCompensatorUpgrade() const;
    GripUpgrade* GetGripUpgrade() const;
    LongBarrelUpgrade* GetLongBarrelUpgrade() const;
    SpeedloaderUpgrade* GetSpeedloaderUpgrade() const;
    TelescopicScopeUpgrade* GetTelescopicScopeUpgrade() const;
    StockUpgrade* GetStockUpgrade() const;
    HologramSightUpgrade* GetHologramSightUpgrade() const;
    ExplosiveDamageUpgrade* GetExplosiveDamageUpgrade() const;
    MuzzlebrakeUpgrade* GetMuzzlebrakeUpgrade() const;
    IronSightUpgrade* GetIronSightUpgrade() const;
    LaserSightUpgrade* GetLaserSightUpgrade() const;
    CheekPadUpgrade* GetCheekPadUpgrade() const;
    ShellCarrierUpgrade* GetShellCarrierUpgrade() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    /// The names of the family's and the model's own animation events, with their handlers.
    virtual void AddEvents(engine::Animator& animator);
    /// Plays one clip on the next channel in rotation; nothing without a clip or channels.
    void PlaySound(const engine::AudioClipPtr& clip) const;
    /// Cross-fades the weapon's animator (fixed seconds).
    void CrossFade(const std::string& state, float seconds) const;

    engine::Ref<BodyUpgrade> m_BodyUpgrade;
    engine::Ref<CompensatorUpgrade> m_CompensatorUpgrade;
    engine::Ref<ExMagUpgrade> m_ExMagUpgrade;
    engine::Ref<FastFireUpgrade> m_FastFireUpgrade;
    engine::Ref<FullAutoCompensatorUpgrade> m_FullAutoCompensatorUpgrade;
    engine::Ref<GripUpgrade> m_GripUpgrade;
    engine::Ref<LongBarrelUpgrade> m_LongBarrelUpgrade;
    engine::Ref<SpeedloaderUpgrade> m_SpeedloaderUpgrade;
    engine::Ref<StockUpgrade> m_StockUpgrade;
    engine::Ref<SuppressorUpgrade> m_SuppressorUpgrade;
    engine::Ref<DamageUpgrade> m_DamageUpgrade;
    engine::Ref<ShortBarrelUpgrade> m_ShortBarrelUpgrade;
    engine::Ref<ShortStockUpgrade> m_ShortStockUpgrade;
    engine::Ref<HologramSightUpgrade> m_HologramSightUpgrade;
    engine::Ref<ExplosiveDamageUpgrade> m_ExplosiveDamageUpgrade;
    engine::Ref<MuzzlebrakeUpgrade> m_MuzzlebrakeUpgrade;
    engine::Ref<TelescopicScopeUpgrade> m_TelescopicScopeUpgrade;
    engine::Ref<IronSightUpgrade> m_IronSightUpgrade;
    engine::Ref<LaserSightUpgrade> m_LaserSightUpgrade;
    engine::Ref<CheekPadUpgrade> m_CheekPadUpgrade;
    engine::Ref<ShellCarrierUpgrade> m_ShellCarrierUpgrade;

private:
    engine::Routine CoReloadAfter(float time);
    void AddBaseEvents(engine::Animator& animator);

    engine::RoutineHandle m_CoReloadAfter;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<MultiChannelAudioSource> m_AudioSource;
    engine::Ref<LookFollowRotator> m_MouseRotator;
    engine::Ref<WeaponBobbingV2::WeaponBobBase> m_WeaponBob;
    engine::Ref<WeaponSway> m_WeaponSway;
    glm::vec3 m_InitPos{0};
    glm::quat m_InitRot{1, 0, 0, 0};
    bool m_EventsAdded = false;
};
