// The reload with its delayed form, the animation events, the aim pose and scope, the sprint
// state and the cartridge cases.
#include "weapons/WeaponBase.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/Player.h"
#include "foundation/MultiChannelAudioSource.h"
#include "foundation/PoolManager.h"
#include "match/CrosshairController.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/AllUpgrades.h"
#include "weapons/LookFollowRotator.h"
#include "weapons/PooledCase.h"
#include "weapons/WeaponBobBase.h"
#include "weapons/WeaponSway.h"

#include <algorithm>

// Only starts the reload. The rounds arrive in OnMagIn and the state ends in OnReloadFinish, so
// the reload ends only when something calls that method; until then further calls return at once.
void WeaponBase::Reload()
{
    if (isReloading || bulletsInClip == ammoPerClip || bulletsLeft <= 0)
        return;
    OnBeforeReload();
    // The speed is set before the fade so that the reload state plays at the current rate from its
    // start.
    UpdateReloadSpeed();
    // The name depends on whether the clip is empty, so it must be built before the refill.
    CrossFade(GetReloadAnimationName(), 0.01f);
    // A reload abandons a burst in progress: the lock and the count are cleared so that the next
    // shot starts a new one.
    isBurstFireLocked = false;
    isReloading = true;
    burstFired = 0;
}

void WeaponBase::ReloadAfter(float time)
{
    // Stopping the earlier wait keeps at most one delayed reload pending; a second call restarts
    // the delay.
    StopRoutine(m_CoReloadAfter);
    m_CoReloadAfter = StartRoutine(CoReloadAfter(time));
}

engine::Routine WeaponBase::CoReloadAfter(float time)
{
    co_await engine::Seconds(time);
    // The conditions are tested when the wait ends, not when it was requested, so a reload begun
    // meanwhile makes this do nothing.
    Reload();
}

void WeaponBase::UpdateReloadSpeed()
{
    if (m_Animator)
        m_Animator->SetFloat("ReloadSpeed", GetReloadSpeed());
}

// Upgrades add to a base of 1 and the boost then multiplies the sum. Additions of 0.2 and 0.1 give
// 1.3, and a boost of 0.5 makes it 1.95.
float WeaponBase::GetReloadSpeed() const
{
    float x = 1;
    if (IsOn(m_ShortStockUpgrade))
        x = 1 + m_ShortStockUpgrade->additionalReloadSpeed;
    if (IsOn(m_ShortBarrelUpgrade))
        x += m_ShortBarrelUpgrade->additionalReloadSpeed;
    if (IsOn(m_ShellCarrierUpgrade))
        x += m_ShellCarrierUpgrade->additionalReloadSpeed;
    BoostManager* boosts = BoostManager::Instance();
    return x + x * (boosts ? boosts->ReloadBoost() : 0);
}

namespace
{
// A grip may be fitted without having animations of its own, so both conditions are needed before
// its suffix is used.
bool GripOverrides(const engine::Ref<GripUpgrade>& grip)
{
    return IsOn(grip) && grip->overrideAnimations;
}
} // namespace

// The magazine suffix precedes the grip suffix here, while GetSprintAnimationName puts them the
// other way round. The animator's states must be named to match each order.
std::string WeaponBase::GetDrawAnimationName() const
{
    std::string name = "Draw";
    if (IsOn(m_ExMagUpgrade) && m_ExMagUpgrade->overrideDrawAnimation)
        name += m_ExMagUpgrade->overrideAnimationSuffix;
    if (GripOverrides(m_GripUpgrade))
        name += m_GripUpgrade->overrideAnimationSuffix;
    return name;
}

// Upgrades replace the whole name here instead of adding to it, and the last match wins: extended
// magazine over grip, grip over fast fire.
std::string WeaponBase::GetFireAnimationName() const
{
    std::string name = "Fire";
    if (IsOn(m_FastFireUpgrade))
        name = m_FastFireUpgrade->overrideFireAnimation ? "FireFast" : "Fire";
    if (GripOverrides(m_GripUpgrade))
        name = "Fire" + m_GripUpgrade->overrideAnimationSuffix;
    if (IsOn(m_ExMagUpgrade) && m_ExMagUpgrade->overrideFireAnimation)
        name = "FireExMag";
    return name;
}

// The parts are joined in a fixed order. An extended magazine with an empty clip gives
// ReloadExMagEmpty, followed by the grip's suffix if it overrides.
std::string WeaponBase::GetReloadAnimationName() const
{
    std::string name = "Reload";
    if (IsOn(m_ExMagUpgrade) && m_ExMagUpgrade->overrideReloadAnimation)
        name += "ExMag";
    if (bulletsInClip == 0)
        name += "Empty";
    if (GripOverrides(m_GripUpgrade))
        name += m_GripUpgrade->overrideAnimationSuffix;
    return name;
}

std::string WeaponBase::GetSprintAnimationName() const
{
    std::string name = "RunIdle";
    if (GripOverrides(m_GripUpgrade))
        name += m_GripUpgrade->overrideAnimationSuffix;
    if (IsOn(m_ExMagUpgrade) && m_ExMagUpgrade->overrideSprintAnimation)
        name += m_ExMagUpgrade->overrideAnimationSuffix;
    return name;
}

void WeaponBase::OnDraw()
{
    PlaySound(drawSound);
}

void WeaponBase::OnDrawRelease()
{
    PlaySound(drawReleaseSound);
}

void WeaponBase::OnMagOut()
{
    PlaySound(magoutSound);
}

// The ammunition moves at this point of the animation, before OnReloadFinish, and the text is
// updated after the refill so that it shows the new count.
void WeaponBase::OnMagIn()
{
    PlaySound(IsOn(m_SpeedloaderUpgrade) ? m_SpeedloaderUpgrade->speedloaderSound : maginSound);
    RefillAmmo();
    UpdateAmmoText();
}

void WeaponBase::OnBoltPulled()
{
    PlaySound(boltSound);
}

void WeaponBase::OnReloadFinish()
{
    isReloading = false;
}

void WeaponBase::OnCaseOut()
{
    if (caseSpawnPoint)
        EjectCasing();
}

// Takes a case from the pool and throws it out of the weapon. Callers needn't check the spawn
// point, but without a pool or a spawn point nothing happens.
void WeaponBase::EjectCasing()
{
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !caseSpawnPoint)
        return;
    engine::GameObject& copy = pools->Get("Case", caseSpawnPoint->Position(), caseSpawnPoint->Rotation());
    PooledCase* pooled = copy.GetComponent<PooledCase>();
    if (pooled)
        pooled->SetCaseType(m_CaseType);
    // A case without the PooledCase component still works: its collider and body are looked up
    // directly.
    engine::Collider* caseCollider = pooled ? pooled->Collider() : copy.GetComponent<engine::Collider>();
    if (Player* player = Player::Instance(); player && player->Collider() && caseCollider)
        engine::Physics::IgnoreCollision(*caseCollider, *player->Collider());
    engine::Rigidbody* body = pooled ? pooled->Rigidbody() : copy.GetComponent<engine::Rigidbody>();
    if (!body)
        return;
    body->SetVelocity(caseSpawnPoint->TransformDirection(casingSpawnVelocity));
    // The twist, taken as one physics step of torque on a case whose inertia makes a unit of
    // torque a turn of 60 radians a second: a tumble the eye can follow.
    const glm::vec3 torque(engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(0.1f, 0.2f),
                           engine::Random::Range(-0.2f, 0.2f));
    // The factor 60 turns the torque range into radians a second: 0.1 to 0.2 around y becomes 6 to
    // 12.
    body->SetAngularVelocity(body->AngularVelocity() + torque * 60.0f);
    // Normalizing a zero vector would give NaN, so a weapon without a casing velocity gets a zero
    // direction.
    const glm::vec3 n =
        glm::length(casingSpawnVelocity) > 0 ? glm::normalize(casingSpawnVelocity) : glm::vec3(0);
    const float push = engine::Random::Range(casingRandomPushForceMin, casingRandomPushForceMax);
    body->AddForce({n.x * push, n.y, n.z}, engine::ForceMode::Impulse);
}

// Moves the weapon one frame towards or away from the aim pose and keeps the scope in step with
// it. It relies on isReloading and isRunning, so either one ends the aim even while the button is
// held.
void WeaponBase::CheckAim()
{
    if (!canAim)
        return;
    FP_Input* input = FP_Input::Instance();
    const bool aiming = input && input->Aim() && !isReloading && !isRunning;
    UIManager* ui = UIManager::Instance();
    const float dt = engine::Time::DeltaTime();
    if (aiming)
    {
        if (CrosshairController* crosshairs = CrosshairController::Instance())
            crosshairs->Hide();
        // A timer that rises while aiming and falls otherwise. With a scoped time of 0.25 and
        // frames of 0.1 s it reaches the limit on the third frame; the first frame after release
        // drops it to 0.15 and the scope goes away.
        m_AimedTime += dt;
        Aim();
    }
    else
    {
        if (CrosshairController* crosshairs = CrosshairController::Instance())
            crosshairs->Show();
        m_AimedTime -= dt;
        Unaim();
    }
    // Clamping comes before the comparison below. Without the upper limit a long aim would have to
    // run down again before the scope closed.
    m_AimedTime = std::clamp(m_AimedTime, 0.0f, m_ScopedTime);

    const bool scope = useScopeTexture || IsOn(m_TelescopicScopeUpgrade);
    Player* player = Player::Instance();
    if (scope && m_AimedTime >= m_ScopedTime)
    {
        // Meshes, texture and zoom change only when the state flips, so each Zoom is matched by
        // one Unzoom and not repeated every frame.
        if (!m_Scoped)
        {
            HideMeshesOnScoped();
            if (ui)
                ui->ShowScopeTexture();
            if (player)
                player->Zoom(IsOn(m_TelescopicScopeUpgrade) ? m_TelescopicScopeUpgrade->zoomAmount
                                                            : zoomAmount);
        }
        m_Scoped = true;
    }
    else
    {
        if (m_Scoped)
        {
            ShowMeshesOnScoped();
            if (ui)
                ui->HideScopeTexture();
            if (player)
                player->Unzoom();
        }
        m_Scoped = false;
    }
}

void WeaponBase::Aim()
{
    if (m_MouseRotator)
        m_MouseRotator->SetEnabled(false);
    // CheckRun writes the same amount, so whichever of the two runs later in a frame decides it.
    if (m_WeaponBob)
        m_WeaponBob->SetBobbingAmount(originalBobAmount / 10);

    // The first matching upgrade supplies both offset and angles; they are never combined. A
    // fitted hologram sight therefore beats a telescopic scope. These two have no override flag
    // and apply whenever their turn comes.
    glm::vec3 offset = ironSightOffset;
    glm::vec3 angles = ironSightAngleOffset;
    if (IsOn(m_HologramSightUpgrade))
        offset = m_HologramSightUpgrade->newIronSightOffset,
        angles = m_HologramSightUpgrade->newIronSightAngleOffset;
    else if (IsOn(m_IronSightUpgrade) && m_IronSightUpgrade->overrideIronSightOffset)
        offset = m_IronSightUpgrade->newIronSightOffset, angles = m_IronSightUpgrade->newIronSightAngleOffset;
    else if (IsOn(m_BodyUpgrade) && m_BodyUpgrade->overrideIronSightOffset)
        offset = m_BodyUpgrade->newIronSightOffset, angles = m_BodyUpgrade->newIronSightAngleOffset;
    else if (IsOn(m_ShortBarrelUpgrade) && m_ShortBarrelUpgrade->overrideIronSightOffset)
        offset = m_ShortBarrelUpgrade->newIronSightOffset,
        angles = m_ShortBarrelUpgrade->newIronSightAngleOffset;
    else if (IsOn(m_TelescopicScopeUpgrade))
        offset = m_TelescopicScopeUpgrade->newIronSightOffset,
        angles = m_TelescopicScopeUpgrade->newIronSightAngleOffset;
    else if (IsOn(m_LongBarrelUpgrade) && m_LongBarrelUpgrade->overrideIronSightOffset)
        offset = m_LongBarrelUpgrade->newIronSightOffset,
        angles = m_LongBarrelUpgrade->newIronSightAngleOffset;

    // Bob and sway get the aimed position as their rest position; otherwise the bob would keep
    // pulling the weapon back to the hip.
    const glm::vec3 target = m_InitPos + offset;
    if (m_WeaponBob)
        m_WeaponBob->SetInitPos(target);
    if (m_WeaponSway)
        m_WeaponSway->SetInitPos(target);
    engine::Transform& t = GetTransform();
    // Covers a share of the remaining distance each frame: 0.02 s at speed 10 closes a fifth of
    // it. The clamp stops a long frame from overshooting the target.
    const float f = std::clamp(engine::Time::DeltaTime() * ironSightSpeed, 0.0f, 1.0f);
    t.SetLocalPosition(glm::mix(t.LocalPosition(), target, f));
    const glm::quat aimed =
        engine::Transform::EulerToQuat(engine::Transform::QuatToEuler(m_InitRot) + angles);
    t.SetLocalRotation(glm::slerp(t.LocalRotation(), aimed, f));
}

// Undoes each setting made by Aim and eases back with the same factor. It runs on every frame
// without aiming, so it also holds the rest pose.
void WeaponBase::Unaim()
{
    if (m_MouseRotator)
        m_MouseRotator->SetEnabled(true);
    if (m_WeaponBob)
    {
        m_WeaponBob->SetBobbingAmount(originalBobAmount);
        m_WeaponBob->SetInitPos(m_InitPos);
    }
    if (m_WeaponSway)
        m_WeaponSway->SetInitPos(m_InitPos);
    engine::Transform& t = GetTransform();
    const float f = std::clamp(engine::Time::DeltaTime() * ironSightSpeed, 0.0f, 1.0f);
    t.SetLocalPosition(glm::mix(t.LocalPosition(), m_InitPos, f));
    t.SetLocalRotation(glm::slerp(t.LocalRotation(), m_InitRot, f));
}

void WeaponBase::HideMeshesOnScoped()
{
    for (const auto& renderer : hidingMeshesOnScoped)
        if (renderer)
            renderer->SetEnabled(false);
}

void WeaponBase::ShowMeshesOnScoped()
{
    for (const auto& renderer : hidingMeshesOnScoped)
        if (renderer)
            renderer->SetEnabled(true);
}

// Sets isRunning, which CheckAim reads to end the aim. A tired player or a reload stops the sprint
// even while the controller reports running.
void WeaponBase::CheckRun()
{
    FP_Controller* controller = FP_Controller::Instance();
    Player* player = Player::Instance();
    const bool running = controller && controller->Run() && !(player && player->Tired()) && !isReloading;
    auto* bob = m_WeaponBob.Get();
    if (running)
    {
        CrossFade(GetSprintAnimationName(), 0.1f);
        if (bob)
        {
            bob->SetBobMultiplier(2);
            // Scaled from the stored defaults and not from the current values, so repeated calls
            // don't make the bob grow.
            bob->SetBobbingSpeed(bob->DefaultBobbingSpeed() * 1.5f);
            bob->SetBobbingAmount(bob->DefaultBobbingAmount() * 2.5f);
        }
        isRunning = true;
    }
    else
    {
        if (bob)
        {
            bob->SetBobMultiplier(1);
            bob->SetBobbingSpeed(bob->DefaultBobbingSpeed());
            bob->SetBobbingAmount(bob->DefaultBobbingAmount());
        }
        isRunning = false;
    }
}
