/*
 * Follows the turret between the player's hands and the level. Deploying and picking up each lock
 * it for a cooldown that OnFrame counts down. The deploying weapon fills `SentryInstance` and
 * loads the turret from `Ammo`; TakeSentryGun writes the remaining bullets back and empties the
 * reference. All of this state is static, so it is set afresh both at a static reset and in
 * CoStart.
 */
#include "weapons/MobileSentryGunWeaponManager.h"

#include "combatants/Player.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettings.h"
#include "foundation/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "profile/PlayerDataManager.h"
#include "weapons/SentryGunBase.h"

engine::Ref<MobileSentryGunWeaponManager> MobileSentryGunWeaponManager::m_Instance;
float MobileSentryGunWeaponManager::ReusableTime = 10;
float MobileSentryGunWeaponManager::Cooltime = 0;
bool MobileSentryGunWeaponManager::Locked = false;
bool MobileSentryGunWeaponManager::Deployed = false;
int MobileSentryGunWeaponManager::Ammo = MobileSentryGunWeaponManager::kBaseAmmo;
engine::Ref<engine::GameObject> MobileSentryGunWeaponManager::SentryInstance;

namespace
{
const bool g_Registered = engine::StaticReset::Register(
    []
    {
        using M = MobileSentryGunWeaponManager;
        M::ReusableTime = 10;
        M::Cooltime = 0;
        M::Locked = false;
        M::Deployed = false;
        M::Ammo = M::kBaseAmmo;
        M::SentryInstance = nullptr;
    });
} // namespace

void MobileSentryGunWeaponManager::OnCreate()
{
    m_Instance = this;
    StartRoutine(CoStart());
}

engine::Routine MobileSentryGunWeaponManager::CoStart()
{
    // The skills are read and the values set only once the player has loaded.
    co_await DependencyController::WaitUntilDependenciesLoadedOf<Player>();
    ReusableTime = 10;
    Cooltime = 0;
    Locked = false;
    Deployed = false;
    SentryInstance = nullptr;
    PlayerData& profile = PlayerDataManager::SavedData();
    const int extra = profile.skills.empty() ? 0 : profile.GetActiveSkillGroup().ExtraAmmoSpace;
    // Each match starts with a full load: a skill product of 50 gives 200 + 50 = 250.
    Ammo = kBaseAmmo + extra * GameSettings::Skills::Technician::ExtraAmmoSpace;
}

void MobileSentryGunWeaponManager::OnFrame()
{
    if (!Locked)
        return;
    Cooltime -= engine::Time::DeltaTime();
    if (Cooltime <= 0)
    {
        Cooltime = 0;
        Locked = false;
    }
}

void MobileSentryGunWeaponManager::SetDeployed()
{
    Cooltime = ReusableTime;
    Locked = true;
    Deployed = true;
}

void MobileSentryGunWeaponManager::TakeSentryGun()
{
    // `ReusableTime` keeps its 10 s, so measured against it the wait after a pick-up starts at a
    // tenth.
    Cooltime = kTakeCooltime;
    Locked = true;
    Deployed = false;
    // The local reference keeps hold of the turret while the shared one is emptied. With no turret
    // to take, the method ends with `Ammo` unchanged, though the cooldown has started.
    engine::Ref<engine::GameObject> sentry = SentryInstance;
    SentryInstance = nullptr;
    if (!sentry)
        return;
    // Read before the turret returns to the pool, from where it can be handed out again with other
    // values.
    if (const SentryGunBase* turret = sentry->GetComponent<SentryGunBase>())
        Ammo = turret->BulletsLeft();
    if (takeSound && AudioManager::Instance())
        AudioManager::PlaySoundOneShot(takeSound);
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(*sentry);
}
