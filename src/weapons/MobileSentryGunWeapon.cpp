/*
 * Plays the deploy animation of the carried turret and replaces it with a standing one at the
 * "OnDeployed" event. That step looks for ground near the spawn point, takes a turret from the
 * pool, and sets its stats from the active skills and the ammunition kept by the sentry manager.
 * It then records the turret with that manager and has the weapon manager hide this weapon.
 */
#include "weapons/MobileSentryGunWeapon.h"

#include "foundation/GameSettings.h"
#include "foundation/MultiChannelAudioSource.h"
#include "foundation/PoolManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "profile/PlayerDataManager.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/MobileSentryGunWeaponManager.h"
#include "weapons/WeaponManager.h"

#include <cmath>

namespace
{
/// How far above and below the spawn point the ground is looked for.
constexpr float kGroundReach = 1.5f;

// Outlives the call, so ActiveSkills can return a reference to it.
SkillGroup NoSkills;

// Falls back to a default-built group when the profile has no skill loadouts, so the callers need
// no check of their own.
const SkillGroup& ActiveSkills()
{
    PlayerData& profile = PlayerDataManager::SavedData();
    return profile.skills.empty() ? NoSkills : profile.GetActiveSkillGroup();
}
} // namespace

MobileSentryGunWeapon::MobileSentryGunWeapon()
{
    noneFiringWeapon = true;
}

void MobileSentryGunWeapon::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnButtonPressed", [this] { OnButtonPressed(); }, this);
    animator.AddEventHandler(
        "OnBoot", [this] { OnBoot(); }, this);
    animator.AddEventHandler(
        "OnDeployed", [this] { OnDeployed(); }, this);
}

void MobileSentryGunWeapon::PlayAnimation()
{
    if (MultiChannelAudioSource* source = AudioSource())
        for (int i = 0; i < source->ChannelLength(); ++i)
            if (engine::AudioSource* channel = source->GetChannel(i))
                channel->clip = nullptr;
    const int quickDeploy = ActiveSkills().QuickDeploy;
    if (engine::Animator* animator = GetAnimator())
    {
        // A QuickDeploy product of 30 gives 1 + 30 * 0.01 = 1.3 times the clip speed.
        animator->SetFloat(
            "UsingSpeed",
            1 + static_cast<float>(quickDeploy * GameSettings::Skills::Technician::QuickDeploy) * 0.01f);
        CrossFade("Draw", 0.01f);
    }
}

void MobileSentryGunWeapon::OnButtonPressed()
{
    PlaySound(buttonSound);
}

void MobileSentryGunWeapon::OnBoot()
{
    PlaySound(bootSound);
}

void MobileSentryGunWeapon::OnDeployed()
{
    // Checked before anything changes, so a deploy that throws leaves the cooldown and the kept
    // ammunition as they were.
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !spawnPoint)
        throw engine::Exception("The carried sentry has no pool or spawn point to set it down.");
    // The spawn point turns with the player's view: the turret is set down upright, facing
    // where the player faces, on the ground below the point when there is ground within reach.
    const glm::vec3 forward = spawnPoint->Forward();
    // Only the yaw survives: atan2 uses x and z and drops the height, so looking down does not
    // tilt the turret. Forward (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
    const glm::quat facing =
        engine::Transform::EulerToQuat({0, glm::degrees(std::atan2(forward.x, forward.z)), 0});
    glm::vec3 at = spawnPoint->Position();
    engine::RaycastHit ground;
    // The ray starts 1.5 above the point and runs 3 down, so it ends 1.5 below; starting higher
    // also finds ground when the point has dipped under the floor. A hit on an "Enemy" is refused
    // so the turret is not set on top of one, and without usable ground it stays at the spawn
    // point's height.
    if (engine::Physics::Raycast(at + glm::vec3(0, kGroundReach, 0), {0, -1, 0}, ground, 2 * kGroundReach,
                                 engine::LayerMask::AllExcept(
                                     {"Shop", "Ignore Raycast", "TransparentFX", "UI", "Items", "Player"})) &&
        ground.collider->Owner().Tag() != "Enemy")
        at = ground.point;
    engine::GameObject& object = pools->Get("MobileSentryGun", at, facing);
    if (auto* sentry = object.GetComponent<MobileSentryGun>())
    {
        using T = GameSettings::Skills::Technician;
        const SkillGroup& skills = ActiveSkills();
        // A pooled turret can still carry the stats of an earlier deployment, so each one is
        // worked out from its base number and not from the turret's present value.
        sentry->SetRotatingSpeed(1.5f +
                                 static_cast<float>(skills.TargetingModule * T::TargetingModule) * 0.01f);
        // The skill takes a percentage off the base: a product of 20 gives 0.5 - 0.5 * 0.2 = 0.4
        // points per bullet.
        sentry->ammoCost =
            0.5f - static_cast<float>(skills.MassProduction) * 0.5f * T::MassProduction * 0.01f;
        sentry->SetDamage(3 +
                          static_cast<float>(skills.SentryHollowPoint) * 3 * T::SentryHollowPoint * 0.01f);
        // Has to match the starting ammunition set in the manager's CoStart, or a full load and
        // the refill cap would differ.
        sentry->maxBullets =
            MobileSentryGunWeaponManager::kBaseAmmo + skills.ExtraAmmoSpace * T::ExtraAmmoSpace;
        // The bullets kept since the last pick-up, so redeploying is no free refill.
        sentry->SetBulletsLeft(MobileSentryGunWeaponManager::Ammo);
    }
    // TakeSentryGun finds the turret through this reference when it is picked up.
    MobileSentryGunWeaponManager::SentryInstance = &object;
    if (MobileSentryGunWeaponManager* manager = MobileSentryGunWeaponManager::Instance())
        manager->SetDeployed();
    if (WeaponManager* weapons = WeaponManager::Instance())
        weapons->HideSentryGunWeapon();
}
