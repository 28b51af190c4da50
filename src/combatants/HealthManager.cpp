/*
 * Turns the hit, heal and death events of the owner's health into sounds, overlays, regeneration
 * and skill boosts. A hit can start three lasting states: the Avenger boost, near-death breathing
 * and regeneration. Heals, including the regenerator's own, end the first two once the points pass
 * their thresholds. Death sets a flag that stays set, stops regeneration and schedules the game
 * over. Skill numbers come from the saved profile, which may load after the listeners are
 * attached.
 */
#include "combatants/HealthManager.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_Joystick.h"
#include "combatants/Health.h"
#include "combatants/HealthRegenerator.h"
#include "combatants/HealthUIController.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettings.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "profile/PlayerDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const SkillGroup* ActiveSkills()
{
    // Hits can arrive before the profile is loaded; null then makes the callers treat the skills
    // as not owned.
    if (!DependencyController::IsLoaded(PlayerDataManager::kClassName))
        return nullptr;
    return &PlayerDataManager::SavedData().GetActiveSkillGroup();
}
} // namespace

void HealthManager::OnCreate()
{
    m_Health = Owner().GetComponent<Health>();
    m_HealthRegenerator = Owner().GetComponent<HealthRegenerator>();
    m_HealthUIController = Owner().GetComponent<HealthUIController>();
    auto sources = Owner().GetComponents<engine::AudioSource>();
    if (sources.size() > 1)
        m_AudioSource = sources[1]; // the first one is the body's breathing
    if (m_Health)
    {
        m_Health->OnHit().AddListener(*this,
                                      [this](Health& h, DamageType t, float d) { HandleHit(h, t, d); });
        m_Health->OnHeal().AddListener(*this, [this](Health& h) { HandleHeal(h); });
        m_Health->OnDead().AddListener(*this, [this](Health& h) { HandleDead(h); });
    }
    StartRoutine(CoStart());
}

engine::Routine HealthManager::CoStart()
{
    // Until the profile is loaded the boosts and the activation threshold stay 0; the threshold
    // then uses the maximum as it is at that moment.
    co_await DependencyController::WaitUntilDependencyLoaded(PlayerDataManager::kClassName);
    using Avenger = GameSettings::Skills::Survival::Avenger;
    const int level = PlayerDataManager::SavedData().GetActiveSkillGroup().Avenger;
    // Percentages are divided by 100 rather than multiplied by 0.01, which is not exact in
    // floats: level 2 must switch on below 20 of 100 and off above 20, not above 19.999998.
    m_AvengerSkillAdditionalMoveSpeed = level * Avenger::MovementBoost / 100.0f;
    m_AvengerSkillAdditionalReloadSpeed = level * Avenger::ReloadBoost / 100.0f;
    m_AvengerSkillAdditionalDamage = level * Avenger::DamageBoost / 100.0f;
    m_SkillActivateHP = m_Health ? m_Health->MaxValue() * (level * Avenger::HealthCondition) / 100.0f : 0;
    // Registers nothing: nobody waits for it.
}

int HealthManager::AvengerLevel() const
{
    const SkillGroup* skills = ActiveSkills();
    return skills ? skills->Avenger : 0;
}

void HealthManager::PlayOneOfFirst(const std::vector<engine::AudioClipPtr>& clips, std::size_t count)
{
    // Asking for 4 of 3 clips draws from those 3; an empty list or a missing source plays nothing.
    std::size_t n = std::min(count, clips.size());
    if (n == 0 || !m_AudioSource)
        return;
    const auto& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)))];
    if (clip)
        m_AudioSource->PlayOneShot(clip);
}

void HealthManager::HandleHit(Health& health, DamageType, float)
{
    const float hp = health.Value();
    if (hp <= 0)
        return; // the death handler deals with it
    // Switching on needs fewer points than the threshold and HandleHeal switches off only above
    // it, so at exactly 20 with a threshold of 20 the skill keeps its current state.
    if (AvengerLevel() > 0 && !m_IsAvengerSkillWorking && hp < m_SkillActivateHP)
        ActivateAvengerSkill();
    if (const double now = engine::Time::GameTime(); now - m_LastPainAt >= kPainGap)
    {
        PlayOneOfFirst(painSounds, 2);
        // Only a blow that gets past the gap moves the time on, so steady fire still brings cries:
        // blows at 0, 0.2 and 0.4 s sound at 0 and 0.4.
        m_LastPainAt = now;
    }
    if (m_HealthUIController)
        m_HealthUIController->ShowHit();
    if (!m_IsCloseDeath && hp <= kCloseDeathHP)
    {
        if (m_HealthUIController)
            m_HealthUIController->ShowDeathClose();
        // Must be set before the routine starts: its first step runs at once and would end the
        // breathing if the flag were still false.
        m_IsCloseDeath = true;
        m_CoBreathing = StartRoutine(CoBreathing());
    }
    // Begin heals 1 point at once, which runs HandleHeal inside this call. Coming after the
    // near-death step, it lets a hit down to exactly 50 show the overlay and hide it again at 51.
    if (m_HealthRegenerator && !m_HealthRegenerator->IsWorking())
        m_HealthRegenerator->Begin();
    UpdateHealthBasedSkills();
}

void HealthManager::HandleHeal(Health& health)
{
    const float hp = health.Value();
    if (m_CoBreathing.IsRunning() && hp > kCloseDeathHP)
    {
        if (m_HealthUIController)
            m_HealthUIController->HideDeathClose();
        m_IsCloseDeath = false;
        StopRoutine(m_CoBreathing);
    }
    if (m_IsAvengerSkillWorking && hp > m_SkillActivateHP)
        DeactivateAvengerSkill();
    UpdateHealthBasedSkills();
}

engine::Routine HealthManager::CoBreathing()
{
    while (true)
    {
        // Death only sets a flag, so the loop notices it at its next wake, up to 1.5 s later.
        if (m_IsDead || !m_IsCloseDeath)
        {
            if (breathEndSound && m_AudioSource)
                m_AudioSource->PlayOneShot(breathEndSound);
            co_return;
        }
        PlayOneOfFirst(breathSounds, 4);
        co_await engine::Seconds(1.5);
    }
}

void HealthManager::ActivateAvengerSkill()
{
    m_IsAvengerSkillWorking = true;
    if (BoostManager* boosts = BoostManager::Instance())
    {
        boosts->GivePermanentMoveSpeedBoost(m_AvengerSkillAdditionalMoveSpeed);
        boosts->GivePermanentReloadBoost(m_AvengerSkillAdditionalReloadSpeed);
        boosts->GivePermanentDamageBoost(m_AvengerSkillAdditionalDamage);
    }
    if (PlayerHooks::showAvengerEffect)
        PlayerHooks::showAvengerEffect(true);
    if (PlayerHooks::updateReloadSpeed)
        PlayerHooks::updateReloadSpeed();
}

void HealthManager::DeactivateAvengerSkill()
{
    m_IsAvengerSkillWorking = false;
    if (BoostManager* boosts = BoostManager::Instance())
    {
        // The amounts are set once in CoStart, before the skill can switch on, so what is taken
        // back here matches what was given.
        boosts->TakePermanentMoveSpeedBoost(m_AvengerSkillAdditionalMoveSpeed);
        boosts->TakePermanentReloadBoost(m_AvengerSkillAdditionalReloadSpeed);
        boosts->TakePermanentDamageBoost(m_AvengerSkillAdditionalDamage);
    }
    if (PlayerHooks::showAvengerEffect)
        PlayerHooks::showAvengerEffect(false);
    if (PlayerHooks::updateReloadSpeed)
        PlayerHooks::updateReloadSpeed();
}

void HealthManager::UpdateHealthBasedSkills()
{
    if (!PlayerHooks::holdingMeleeWeapon || !PlayerHooks::holdingMeleeWeapon() || !m_Health)
        return;
    const SkillGroup* skills = ActiveSkills();
    BoostManager* boosts = BoostManager::Instance();
    if (!skills || skills->Berserker <= 0 || !boosts)
        return;
    const float max = m_Health->MaxValue();
    // Only full tenths count: 65 of 100 gives 35 / 10 = 3.5, cut to 3 steps, and full health gives
    // 0.
    const float steps = std::trunc((max - m_Health->Value()) / (max * 0.1f));
    const float amount = (skills->Berserker * steps * GameSettings::Skills::MeleeCombat::Berserker) / 100.0f;
    boosts->GiveUniqueDamageBoost(amount, std::numeric_limits<float>::max(), "Skill_Berserker");
}

void HealthManager::HandleDead(Health&)
{
    // The flag is never cleared in this class, so one game over is scheduled however often death
    // is raised.
    if (m_IsDead)
        return;
    PlayOneOfFirst(deathSounds, 2);
    m_IsDead = true;
    if (m_HealthUIController)
        m_HealthUIController->ShowDeath();
    if (m_HealthRegenerator)
        m_HealthRegenerator->Stop();
    for (FP_Joystick* joystick : engine::Engine::Current().FindObjectsOfType<FP_Joystick>())
        joystick->SetEnabled(false);
    if (PlayerHooks::hideWeapons)
        PlayerHooks::hideWeapons();
    if (Player* player = Player::Instance())
        if (engine::Animator* camera = player->MainCameraAnimator())
            camera->CrossFade("DeadCameraMovement", 0.1f);
    Invoke("InvokeGameOver", kGameOverDelay, [this] { InvokeGameOver(); });
}

void HealthManager::InvokeGameOver()
{
    if (PlayerHooks::gameOver)
        PlayerHooks::gameOver();
}
