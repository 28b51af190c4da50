/*
 * Runs a weapon from set-up through its fire cycle and ammunition accounts. Init gathers
 * components and upgrades and fills the ammunition; until it has finished, OnFrame does nothing.
 * Each frame then passes input to Fire, Reload and the aim check, and counts the locks down last.
 * Fire and the two lock checks share isFireLocked and isBurstFireLocked with their timers: Fire
 * sets them, and the checks release them.
 */
#include "weapons/WeaponBase.h"

#include "combatants/FP_Button.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "foundation/MultiChannelAudioSource.h"
#include "match/CrosshairController.h"
#include "match/GameManager.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "profile/PlayerDataManager.h"
#include "weapons/AllUpgrades.h"
#include "weapons/LookFollowRotator.h"
#include "weapons/WeaponBobBase.h"
#include "weapons/WeaponManager.h"
#include "weapons/WeaponSway.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

// Defined here because the header knows the upgrade types held by its Ref members only as forward
// declarations.
WeaponBase::~WeaponBase() = default;

engine::Animator* WeaponBase::GetAnimator() const
{
    return m_Animator.Get();
}
MultiChannelAudioSource* WeaponBase::AudioSource() const
{
    return m_AudioSource.Get();
}
WeaponBobbingV2::WeaponBobBase* WeaponBase::WeaponBob() const
{
    return m_WeaponBob.Get();
}
WeaponSway* WeaponBase::Sway() const
{
    return m_WeaponSway.Get();
}
// A non-null answer from the upgrade getters means that the component exists, not that the player
// has it attached; InitUpgrades switches unattached ones off but leaves them in place.
BodyUpgrade* WeaponBase::GetBodyUpgrade() const
{
    return m_BodyUpgrade.Get();
}
// May be the full-auto compensator, which LoadUpgrades puts in this slot when there is no plain
// one.
CompensatorUpgrade* WeaponBase::GetCompensatorUpgrade() const
{
    return m_CompensatorUpgrade.Get();
}
ExMagUpgrade* WeaponBase::GetExMagUpgrade() const
{
    return m_ExMagUpgrade.Get();
}
FastFireUpgrade* WeaponBase::GetFastFireUpgrade() const
{
    return m_FastFireUpgrade.Get();
}
FullAutoCompensatorUpgrade* WeaponBase::GetFullAutoCompensatorUpgrade() const
{
    return m_FullAutoCompensatorUpgrade.Get();
}
GripUpgrade* WeaponBase::GetGripUpgrade() const
{
    return m_GripUpgrade.Get();
}
LongBarrelUpgrade* WeaponBase::GetLongBarrelUpgrade() const
{
    return m_LongBarrelUpgrade.Get();
}
SpeedloaderUpgrade* WeaponBase::GetSpeedloaderUpgrade() const
{
    return m_SpeedloaderUpgrade.Get();
}
TelescopicScopeUpgrade* WeaponBase::GetTelescopicScopeUpgrade() const
{
    return m_TelescopicScopeUpgrade.Get();
}
StockUpgrade* WeaponBase::GetStockUpgrade() const
{
    return m_StockUpgrade.Get();
}
HologramSightUpgrade* WeaponBase::GetHologramSightUpgrade() const
{
    return m_HologramSightUpgrade.Get();
}
ExplosiveDamageUpgrade* WeaponBase::GetExplosiveDamageUpgrade() const
{
    return m_ExplosiveDamageUpgrade.Get();
}
MuzzlebrakeUpgrade* WeaponBase::GetMuzzlebrakeUpgrade() const
{
    return m_MuzzlebrakeUpgrade.Get();
}
IronSightUpgrade* WeaponBase::GetIronSightUpgrade() const
{
    return m_IronSightUpgrade.Get();
}
LaserSightUpgrade* WeaponBase::GetLaserSightUpgrade() const
{
    return m_LaserSightUpgrade.Get();
}
CheekPadUpgrade* WeaponBase::GetCheekPadUpgrade() const
{
    return m_CheekPadUpgrade.Get();
}
ShellCarrierUpgrade* WeaponBase::GetShellCarrierUpgrade() const
{
    return m_ShellCarrierUpgrade.Get();
}

void WeaponBase::OnCreate()
{
    // Init repeats this step, and m_EventsAdded lets only one of the two register the handlers. A
    // second registration would risk running an event such as OnMagIn twice for one clip.
    if (auto* animator = Owner().GetComponent<engine::Animator>(); animator && !m_EventsAdded)
    {
        AddBaseEvents(*animator);
        AddEvents(*animator);
        m_EventsAdded = true;
    }
}

void WeaponBase::AddBaseEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnDraw", [this] { OnDraw(); }, this);
    animator.AddEventHandler(
        "OnDrawRelease", [this] { OnDrawRelease(); }, this);
    animator.AddEventHandler(
        "OnMagOut", [this] { OnMagOut(); }, this);
    animator.AddEventHandler(
        "OnMagIn", [this] { OnMagIn(); }, this);
    animator.AddEventHandler(
        "OnBoltPulled", [this] { OnBoltPulled(); }, this);
    animator.AddEventHandler(
        "OnReloadFinish", [this] { OnReloadFinish(); }, this);
    animator.AddEventHandler(
        "OnCaseOut", [this] { OnCaseOut(); }, this);
}

void WeaponBase::AddEvents(engine::Animator&) {}

void WeaponBase::Init()
{
    engine::Transform& t = GetTransform();
    m_InitPos = t.LocalPosition();
    m_InitRot = t.LocalRotation();
    weaponMask = engine::LayerMask::AllExcept(
        {"Shop", "Ignore Raycast", "TransparentFX", "UI", "Items", "ForceField"});

    engine::GameObject& self = Owner();
    // Components are optional: a missing one leaves its reference null, which is tested before use
    // here and in the helpers below.
    m_Animator = self.GetComponent<engine::Animator>();
    if (m_Animator && !m_EventsAdded)
    {
        AddBaseEvents(*m_Animator);
        AddEvents(*m_Animator);
        m_EventsAdded = true;
    }
    m_AudioSource = self.GetComponent<MultiChannelAudioSource>();
    m_MouseRotator = self.GetComponent<LookFollowRotator>();
    m_WeaponBob = self.GetComponent<WeaponBobbingV2::WeaponBobBase>();
    m_WeaponSway = self.GetComponent<WeaponSway>();
    if (m_AudioSource)
        m_AudioSource->ForceInitialize();
    if (m_WeaponBob)
        originalBobAmount = m_WeaponBob->BobbingAmount();

    LoadUpgrades();
    InitUpgrades();
    // Must come before the reserve is filled, since it raises maxAmmo. The assignment that follows
    // replaces whatever this call added to bulletsLeft.
    InitAmmoCapacity();
    bulletsLeft = maxAmmo;
    bulletsInClip = ammoPerClip;
    OnWeaponInit();
    // Set last, because OnFrame and OnDisable take it as the sign that everything above is in
    // place.
    isInitialized = true;
}

namespace
{
/// The component of exactly that class, not of a class derived from it.
template <typename T>
T* Exactly(const engine::GameObject& object)
{
    for (const auto& c : object.Components())
    {
        // typeid on a reference to a polymorphic object gives its real class, so a derived upgrade
        // does not match its base. A search by base class could put a full-auto compensator in the
        // plain slot even with a plain one present.
        const engine::Component& component = *c;
        if (typeid(component) == typeid(T))
            return static_cast<T*>(c.get());
    }
    return nullptr;
}
} // namespace

void WeaponBase::LoadUpgrades()
{
    const engine::GameObject& o = Owner();
    m_BodyUpgrade = Exactly<BodyUpgrade>(o);
    m_CompensatorUpgrade = Exactly<CompensatorUpgrade>(o);
    m_ExMagUpgrade = Exactly<ExMagUpgrade>(o);
    m_FastFireUpgrade = Exactly<FastFireUpgrade>(o);
    m_FullAutoCompensatorUpgrade = Exactly<FullAutoCompensatorUpgrade>(o);
    // A full-auto compensator is a compensator too.
    if (m_FullAutoCompensatorUpgrade && !m_CompensatorUpgrade)
        m_CompensatorUpgrade = m_FullAutoCompensatorUpgrade.Get();
    m_GripUpgrade = Exactly<GripUpgrade>(o);
    m_LongBarrelUpgrade = Exactly<LongBarrelUpgrade>(o);
    m_SpeedloaderUpgrade = Exactly<SpeedloaderUpgrade>(o);
    m_StockUpgrade = Exactly<StockUpgrade>(o);
    m_SuppressorUpgrade = Exactly<SuppressorUpgrade>(o);
    m_DamageUpgrade = Exactly<DamageUpgrade>(o);
    m_ShortBarrelUpgrade = Exactly<ShortBarrelUpgrade>(o);
    m_ShortStockUpgrade = Exactly<ShortStockUpgrade>(o);
    m_HologramSightUpgrade = Exactly<HologramSightUpgrade>(o);
    m_ExplosiveDamageUpgrade = Exactly<ExplosiveDamageUpgrade>(o);
    m_MuzzlebrakeUpgrade = Exactly<MuzzlebrakeUpgrade>(o);
    m_TelescopicScopeUpgrade = Exactly<TelescopicScopeUpgrade>(o);
    m_IronSightUpgrade = Exactly<IronSightUpgrade>(o);
    m_LaserSightUpgrade = Exactly<LaserSightUpgrade>(o);
    m_CheekPadUpgrade = Exactly<CheekPadUpgrade>(o);
    m_ShellCarrierUpgrade = Exactly<ShellCarrierUpgrade>(o);
}

void WeaponBase::InitUpgrades()
{
    const PlayerData& profile = PlayerDataManager::SavedData();
    // Each upgrade is explicitly switched one way or the other, so its state follows the profile
    // whatever it was before. The profile is asked by weapon name and upgrade name together.
    for (UpgradeBase* upgrade : Owner().GetComponents<UpgradeBase>())
    {
        if (profile.HasUpgradeAttached(WeaponName(), upgrade->UpgradeName()))
            upgrade->Enable();
        else
            upgrade->Disable();
    }
}

void WeaponBase::InitAmmoCapacity()
{
    PlayerData& profile = PlayerDataManager::SavedData();
    int extra = 0;
    // The active skill group is read only when the profile has skills; otherwise the vest adds
    // nothing.
    if (!profile.skills.empty())
    {
        const int vest = profile.GetActiveSkillGroup().ExplosiveAmmoVest;
        using Vest = GameSettings::Skills::Demolition::ExplosiveAmmoVest;
        if (vest > 0 && weaponType == WeaponType::GrenadeLauncher)
            extra = Vest::AdditionalGrenades * vest;
        else if (vest > 0 && weaponType == WeaponType::RocketLauncher)
            extra = Vest::AdditionalRockets * vest;
    }
    const std::string belt = profile.equipment.ammoBelt.value_or("");
    using Belt = GameSettings::Equipment::AmmoBelt;
    // The belt's share is taken from maxAmmo before the vest's rounds are added, and its fraction
    // is dropped: a factor of 0.25 on 30 rounds would add 7.
    if (belt == "SurvivalAmmoBelt")
        extra += static_cast<int>(Belt::SurvivalAmmoBeltExtraAmmo * static_cast<float>(maxAmmo));
    else if (belt == "PoliceAmmoBelt")
        extra += static_cast<int>(Belt::PoliceAmmoBeltExtraAmmo * static_cast<float>(maxAmmo));
    else if (belt == "MilitaryAmmoBelt")
        extra += static_cast<int>(Belt::MilitaryAmmoBeltExtraAmmo * static_cast<float>(maxAmmo));
    bulletsLeft += extra;
    // Adds to the current capacity, so each further call would raise it again; Init calls this
    // once.
    maxAmmo += extra;
}

void WeaponBase::Select()
{
    Aim();
    Unaim();
    // Clears the touch aim toggle so that aiming does not carry over from the weapon held before.
    if (Player* player = Player::Instance())
        if (FP_Input* input = player->GetInput(); input && input->mobileInputs.aimButton)
            input->mobileInputs.aimButton->SetToggle(false);
    if (m_AudioSource)
        for (int i = 0; i < m_AudioSource->ChannelLength(); ++i)
            if (engine::AudioSource* channel = m_AudioSource->GetChannel(i))
                channel->clip = nullptr;
    // From here the remains of a scoped view are undone: hidden meshes, scope texture, crosshair
    // and zoom.
    ShowMeshesOnScoped();
    UIManager* ui = UIManager::Instance();
    CrosshairController* crosshairs = CrosshairController::Instance();
    if (ui)
        ui->HideScopeTexture();
    if (crosshairs)
        crosshairs->Show();
    if (Player* player = Player::Instance())
        player->Unzoom();
    if (crosshairs)
        crosshairs->SetCrosshair(crosshair);

    // A switch can interrupt a reload or a burst, so these states start afresh. With burstFired at
    // 0, the next burst has its full number of rounds.
    isEnabled = true;
    isReloading = false;
    isBurstFireLocked = false;
    isRunning = false;
    burstFired = 0;
    CrossFade(GetDrawAnimationName(), 0.01f);
    m_Scoped = false;
    // IsAimed compares this time with m_ScopedTime, so a positive m_ScopedTime must pass again
    // before the weapon counts as aimed.
    m_AimedTime = 0;
    if (ui)
    {
        if (ShouldDisplayAmmoText())
            ui->ShowAmmoText();
        else
            ui->HideAmmoText();
    }
    if (ShouldDisplayAmmoText())
        UpdateAmmoText();
    UpdateWeaponText();
    // The hook runs before the lock is set, so a lock flag it changes is overwritten below.
    OnSelected();
    if (weaponType != WeaponType::Melee)
    {
        // A gun cannot fire for half a second after being drawn, while a melee weapon can strike
        // at once.
        m_FireLockTime = 0.5f;
        isFireLocked = true;
    }
    else
        isFireLocked = false;
}

void WeaponBase::OnDisable()
{
    // The object may be disabled before Init has run; the hook is then skipped.
    if (isInitialized)
        OnDeselected();
}

void WeaponBase::OnFrame()
{
    if (!isInitialized || noneFiringWeapon)
        return;
    // The pause hook may be unset, which counts as not paused.
    if (PlayerHooks::isPaused && PlayerHooks::isPaused())
        return;
    // Comes before Fire, which refuses to shoot while isRunning is set.
    CheckRun();
    FP_Input* input = FP_Input::Instance();
    FP_Controller* controller = FP_Controller::Instance();
    if (input && input->Shoot())
        Fire();
    else if (input && controller && !controller->EmulatePCInput() && GameSettingManager::Instance() &&
             GameSettingManager::Instance()->AutoFire() && !input->AltFire())
        CheckAutoFire();
    if (input && input->Reload())
        Reload();
    CheckAim();
    OnAfterUpdate();
    // Counted down after the input, so a lock that ends now lets the trigger work from the next
    // frame. A lock set in this frame already loses this frame's time.
    CheckFireLock();
    CheckBurstFireLock();
}

void WeaponBase::CheckFireLock()
{
    if (!isFireLocked)
        return;
    m_FireLockTime -= engine::Time::DeltaTime();
    if (m_FireLockTime <= 0)
    {
        isFireLocked = false;
        // Time beyond the end is dropped: with 0.01 s left and a 0.016 s frame, the timer ends at
        // 0 and no credit shortens the next delay.
        m_FireLockTime = 0;
    }
}

void WeaponBase::CheckBurstFireLock()
{
    if (!isBurstFireLocked)
        return;
    m_BurstFireLockTime -= engine::Time::DeltaTime();
    if (m_BurstFireLockTime <= 0)
    {
        // The flag must fall before the call below, since Fire returns at once while it is set.
        // This call continues the burst without the trigger.
        isBurstFireLocked = false;
        m_BurstFireLockTime = 0;
        Fire();
    }
}

void WeaponBase::Fire()
{
    UIManager* ui = UIManager::Instance();
    if ((ui && ui->ShopOpened()) || isFireLocked || isBurstFireLocked || isReloading || isRunning)
        return;
    const bool melee = weaponType == WeaponType::Melee;
    if (!melee)
    {
        // Played before the round is taken: with one round left it still sounds like a shot, where
        // a count of 0 would select the dry sound.
        PlayFireSound();
        if (bulletsInClip == 0)
        {
            // An empty clip gives a click, a one-second lock and a delayed reload. No round is
            // spent and no hit is tested, but OnFire still runs.
            m_FireLockTime = 1;
            isFireLocked = true;
            ReloadAfter(0.3f);
            OnFire();
            return;
        }
    }
    ShowMuzzleFlash();
    CrossFade(GetFireAnimationName(), 0.1f);
    // With burstFireCount 3, the calls see burstFired at 0, 1 and 2. The first two set the short
    // burst lock and raise the count; the third resets it to 0 and sets the full lock.
    if (fireType != WeaponFireType::Burst)
        m_FireLockTime = GetFireRate();
    else if (burstFired < burstFireCount - 1)
    {
        isBurstFireLocked = true;
        burstFired += 1;
        m_BurstFireLockTime = burstFireRate;
    }
    else
    {
        burstFired = 0;
        isFireLocked = true;
        isBurstFireLocked = false;
        m_FireLockTime = fireRate;
    }
    if (useAmmo)
    {
        bulletsInClip -= 1;
        UpdateAmmoText();
    }
    if (!melee)
    {
        HandleFire();
        GiveRecoil();
    }
    // Bursts have set their own locks above; the other fire types are locked here for the time
    // from GetFireRate.
    if (fireType != WeaponFireType::Burst)
        isFireLocked = true;
    // A single-round clip is empty after its shot, so it reloads by itself while the reserve has a
    // round.
    if (ammoPerClip == 1 && bulletsLeft >= 1)
        ReloadAfter(0.3f);
    OnFire();
}

float WeaponBase::GetFireRate() const
{
    float r = fireRate;
    // The two upgrades do not add up: when both are on, the full-auto compensator's delay wins.
    if (IsOn(m_FullAutoCompensatorUpgrade))
        r = m_FullAutoCompensatorUpgrade->fireRate;
    else if (IsOn(m_FastFireUpgrade))
        r = m_FastFireUpgrade->fireRate;
    if (weaponType == WeaponType::Melee)
    {
        PlayerData& profile = PlayerDataManager::SavedData();
        const int level = profile.skills.empty() ? 0 : profile.GetActiveSkillGroup().Diesel;
        // The skill takes a percentage off the delay for each level: a constant of 5 at level 2
        // would bring 1 s down to 0.9 s.
        return r - r * static_cast<float>(level) * GameSettings::Skills::MeleeCombat::Diesel * 0.01f;
    }
    return r;
}

void WeaponBase::CheckAutoFire()
{
    // These plain tests come first so that no ray is cast when Fire would be refused anyway.
    if (isRunning || !supportAutoFire || isFireLocked || isBurstFireLocked || !shootPoint)
        return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(shootPoint->Position(), shootPoint->Forward(), hit, autoFireRange,
                                  weaponMask))
        return;
    if (hit.collider->Owner().Tag() != "Enemy")
        return;
    // A tagged body with no health left draws no fire.
    if (Health* health = hit.collider->Owner().GetComponent<Health>(); health && health->Value() > 0)
        Fire();
}

void WeaponBase::RefillAmmo()
{
    // Limited by both the reserve and the room in the clip: with 10 of 30 loaded and 12 in
    // reserve, 12 move, leaving 22 and 0. A full clip or an empty reserve changes nothing.
    const int n = std::min(bulletsLeft, ammoPerClip - bulletsInClip);
    if (n <= 0)
        return;
    bulletsLeft -= n;
    bulletsInClip += n;
}

void WeaponBase::ResetAmmo()
{
    bulletsLeft = maxAmmo;
    bulletsInClip = ammoPerClip;
}

int WeaponBase::GetAmmoCost() const
{
    // Counts what is missing from the clip and the reserve together.
    return AmmoCostFor(GetUsedAmmo());
}

int WeaponBase::AmmoCostFor(int bullets) const
{
    if (bullets <= 0)
        return 0;
    // Rounded down before any reduction: 45 bullets at 0.5 make 22, not 22.5.
    float base = std::floor(ammoCostPerBullet * static_cast<float>(bullets));
    PlayerData& profile = PlayerDataManager::SavedData();
    const int trading = profile.skills.empty() ? 0 : profile.GetActiveSkillGroup().TradingSkills;
    base =
        base + base * (static_cast<float>(trading) * GameSettings::Skills::Survival::TradingSkills * -0.01f);
    const GameManager* match = GameManager::Instance();
    const bool armsDealer = match && match->HasArmsDealerAbility();
    // The dealer's fifth comes off the price already reduced by the skill, and the fraction is
    // then dropped: 19.8 becomes 15.84 and is charged as 15.
    int cost = armsDealer ? static_cast<int>(base - base * 0.2f) : static_cast<int>(base);
    // One bullet at 0.5 is rounded down to 0 above, yet still costs 1.
    return cost <= 0 ? 1 : cost;
}

void WeaponBase::GiveAmmo(int ammo)
{
    // Goes to the reserve without a limit at maxAmmo. Above full, GetUsedAmmo is negative and the
    // cost comes out as 0.
    bulletsLeft += ammo;
    OnAmmoPickedup();
    // The line on screen belongs to the weapon in hand, so a stowed weapon gains its rounds
    // without touching it.
    if (WeaponManager* manager = WeaponManager::Instance(); manager && manager->CurrentWeaponBase() == this)
        UpdateAmmoText();
}

std::string WeaponBase::AmmoText() const
{
    // The pattern comes from the language data, so it can be checked only at run time; fmt throws
    // if it is malformed.
    return fmt::format(fmt::runtime(LanguageManager::Data().InGame.Ammo), bulletsInClip, bulletsLeft);
}

void WeaponBase::UpdateAmmoText() const
{
    if (UIManager* ui = UIManager::Instance())
        ui->SetAmmoText(AmmoText());
}

bool WeaponBase::ShouldDisplayAmmoText() const
{
    const std::string_view name = WeaponName();
    // Listed by name rather than by melee type, so the Warhammer still shows its charges.
    return name != "M9Knife" && name != "ColdSteelBat" && name != "Sledgehammer" && name != "FireAxe";
}

void WeaponBase::UpdateWeaponText() const
{
    if (UIManager* ui = UIManager::Instance())
        ui->SetWeaponNameText(WeaponManager::GetWeaponNameWithType(*this));
}

void WeaponBase::PlaySound(const engine::AudioClipPtr& clip) const
{
    if (clip && m_AudioSource && m_AudioSource->ChannelLength() > 0)
        m_AudioSource->PlayAtSequence(clip);
}

void WeaponBase::PlayFireSound()
{
    // Melee weapons skip the dry sound even at 0 rounds. A suppressor's single sound replaces the
    // random choice from fireSounds.
    if (weaponType != WeaponType::Melee && bulletsInClip <= 0)
        PlaySound(dryFireSound);
    else if (IsOn(m_SuppressorUpgrade))
        PlaySound(m_SuppressorUpgrade->fireSound);
    else if (!fireSounds.empty() && m_AudioSource && m_AudioSource->ChannelLength() > 0)
        m_AudioSource->PlayRandomAtSequence(fireSounds);
}

namespace
{
void Restart(const engine::Ref<engine::ParticleSystem>& flash)
{
    if (!flash)
        return;
    // Stopped first so that a flash still playing from the previous shot starts over.
    flash->Stop();
    flash->Play();
}
} // namespace

void WeaponBase::ShowMuzzleFlash()
{
    if (IsOn(m_SuppressorUpgrade))
        return;
    // A compensator brings its own flash even to a weapon without one, whereas the barrel upgrades
    // only replace a flash that the weapon already has.
    if (IsOn(m_CompensatorUpgrade))
        Restart(m_CompensatorUpgrade->muzzleFlash);
    else if (!muzzleFlash)
        return;
    else if (IsOn(m_LongBarrelUpgrade))
        Restart(m_LongBarrelUpgrade->muzzleFlash);
    else if (IsOn(m_ShortBarrelUpgrade))
        Restart(m_ShortBarrelUpgrade->muzzleFlash);
    else
        Restart(muzzleFlash);
}

void WeaponBase::CrossFade(const std::string& state, float seconds) const
{
    if (m_Animator)
        m_Animator->CrossFade(state, seconds);
}
