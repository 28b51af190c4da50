/*
 * Looks up the player's components, applies the saved survival skill, installs the damage
 * reduction and runs the stamina cycle each frame. Running drains stamina; at zero the run speed
 * drops to walking speed until enough returns, and below half a breathing routine runs alongside.
 * The component lookups happen before the wait for saved data, and the player is reported as
 * loaded only after its health is set up.
 */
#include "combatants/Player.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_CameraLook.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/PlayerHooks.h"
#include "combatants/Stamina.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GameSettings.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "profile/PlayerDataManager.h"

#include <algorithm>

engine::Ref<Player> Player::m_Instance;
engine::Ref<engine::CharacterController> Player::m_CharacterController;

void Player::OnCreate()
{
    m_Instance = this;
    StartRoutine(CoStart());
}

engine::Routine Player::CoStart()
{
    engine::GameObject& self = Owner();
    m_Health = self.GetComponent<Health>();
    m_FpInput = self.GetComponent<FP_Input>();
    m_FpController = self.GetComponent<FP_Controller>();
    m_FpCameraLook = self.GetComponent<FP_CameraLook>();
    m_Stamina = self.GetComponent<Stamina>();
    m_AudioSource = self.GetComponent<engine::AudioSource>();
    m_Collider = self.GetComponent<engine::Collider>();
    m_CharacterController = self.GetComponent<engine::CharacterController>();
    if (m_FpController)
        m_OriginalRunSpeed = m_FpController->runSpeed;
    // Fixed here: a later maximum (abilities, boots) does not move them.
    if (m_Stamina)
    {
        // With a maximum of 10 at the start, a tired player can run again at 2 and gasps below 5.
        m_RunnableStaminaAfterTired = m_Stamina->MaxValue() / 5;
        m_GaspPoint = m_Stamina->MaxValue() * 0.5f;
    }
    if (engine::Transform* head = GetTransform().Find("PlayerHead"))
        if (engine::Transform* camera = head->Find("Main Camera"))
        {
            m_MainCamera = camera->Owner().GetComponent<engine::Camera>();
            m_MainCameraAnimator = camera->Owner().GetComponent<engine::Animator>();
        }

    co_await DependencyController::WaitUntilDependenciesLoadedOf<PlayerDataManager, GameSettingManager>();

    const int survivalist = PlayerDataManager::SavedData().GetActiveSkillGroup().Survivalist;
    if (survivalist > 0 && m_Health)
    {
        float value = m_Health->Value() + survivalist * GameSettings::Skills::Survival::Survivalist;
        // The maximum goes up first because SetValue caps at it; the other way round the bonus
        // would be cut off.
        m_Health->SetMaxValue(value);
        m_Health->SetValue(value);
    }
    if (m_Health)
        m_Health->SetDamageParameterFunction(
            [](float damage)
            {
                // Read at each hit. Reductions can add up past 100 %: a hit then does nothing,
                // it never heals.
                BoostManager* boosts = BoostManager::Instance();
                // A reduction of 0.3 turns 50 damage into 35; at 1.2 the result would be -10 and
                // is raised to 0.
                float reduction = boosts ? boosts->DamageReductionBoost() : 0.0f;
                return std::max(0.0f, damage - damage * reduction);
            });
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

void Player::OnFrame()
{
    // A pause hook that is not set counts as paused, so no stamina is drained and no breathing is
    // started until it is.
    if (!PlayerHooks::isPaused || PlayerHooks::isPaused())
        return;
    if (!m_FpInput || !m_FpController || !m_Stamina)
        return;
    if (m_FpInput->Run() && !m_Tired)
    {
        // Follows the run input alone, whether or not the player moves.
        m_Stamina->Drain(engine::Time::DeltaTime());
        if (m_Stamina->Value() <= 0)
        {
            // While tired, the run input neither drains stamina nor gives more than walking speed.
            // The flag clears at a fifth of the maximum, not just above 0, so the speed does not
            // flip from frame to frame.
            m_FpController->runSpeed = m_FpController->walkSpeed;
            m_Tired = true;
        }
    }
    // The routine ends itself at the same point below which it is started, so the running check is
    // enough to keep a single one.
    if (m_Stamina->Value() < m_GaspPoint && !m_CoBreathing.IsRunning())
        Breathing();
    if (m_Tired && m_Stamina->Value() >= m_RunnableStaminaAfterTired)
    {
        m_Tired = false;
        m_FpController->runSpeed = m_OriginalRunSpeed;
    }
}

void Player::Breathing()
{
    StopRoutine(m_CoBreathing);
    m_CoBreathing = StartRoutine(CoBreathing());
}

void Player::Play(const engine::AudioClipPtr& clip)
{
    if (clip && m_AudioSource)
        m_AudioSource->PlayOneShot(clip);
}

engine::Routine Player::CoBreathing()
{
    while (true)
    {
        bool audible = m_Health && m_Health->Value() > 50; // below, the near-death breathing takes over
        if (!m_Stamina || m_Stamina->Value() >= m_GaspPoint)
        {
            if (audible)
                Play(m_BreathEndSound);
            co_return;
        }
        if (audible && !m_BreathSounds.empty())
            Play(m_BreathSounds[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(m_BreathSounds.size())))]);
        co_await engine::Seconds(m_Tired ? m_HeavyBreathTime : m_BreathTime);
    }
}

void Player::Zoom(float amount)
{
    // An amount of 2 gives 30; 8 would give 7.5 and is held at 10, and 0.5 would give 120 and is
    // held at 60.
    if (m_MainCamera)
        m_MainCamera->fieldOfView = std::clamp(60 / amount, 10.0f, 60.0f);
}

void Player::Unzoom()
{
    if (m_MainCamera)
        m_MainCamera->fieldOfView = 60;
}

void Player::Stun(float time)
{
    // Only a third of the stun time reaches the hook: 3 becomes 1.
    if (PlayerHooks::showFlashbangHit)
        PlayerHooks::showFlashbangHit(time / 3);
}
