#pragma once

#include "combatants/IStunnable.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine
{
class Animator;
class AudioSource;
class Camera;
class CharacterController;
class Collider;
} // namespace engine

class FP_CameraLook;
class FP_Controller;
class FP_Input;
class Health;
class Stamina;

/// The match's player: holds the player object's parts and handles the sprint's stamina, being
/// tired (from empty stamina until it is back to a fifth of the starting maximum, running at
/// walking speed meanwhile), the breathing, the camera zoom and the flashbang flash. Waits for the
/// profile and the control settings, then adds the Survivalist hit points and the damage
/// reduction hook and registers as ready.
class Player : public engine::Component, public IStunnable
{
public:
    static constexpr const char* kClassName = "Player";
    /// The match's player, or null.
    static Player* Instance() { return m_Instance.Get(); }
    /// The player's character controller, taken at start-up (thrown things ignore it).
    static engine::CharacterController* characterController() { return m_CharacterController.Get(); }

    /// Set by the scene: the breathing clips, the clip that ends a spell of breathing, and the
    /// seconds between clips when not tired and when tired.
    std::vector<engine::AudioClipPtr> m_BreathSounds;
    engine::AudioClipPtr m_BreathEndSound;
    float m_BreathTime = 1.5f;
    float m_HeavyBreathTime = 1;

    bool Tired() const { return m_Tired; }
    /// The player is never held stunned.
    bool Stunned() const override { return false; }
    engine::Collider* Collider() const { return m_Collider.Get(); }
    engine::Camera* MainCamera() const { return m_MainCamera.Get(); }
    engine::Animator* MainCameraAnimator() const { return m_MainCameraAnimator.Get(); }
    Health* GetHealth() const { return m_Health.Get(); }
    FP_Input* GetInput() const { return m_FpInput.Get(); }
    FP_Controller* GetController() const { return m_FpController.Get(); }
    FP_CameraLook* GetCameraLook() const { return m_FpCameraLook.Get(); }
    Stamina* GetStamina() const { return m_Stamina.Get(); }
    /// The stamina below which the player gasps, and the stamina that ends being tired.
    float GaspPoint() const { return m_GaspPoint; }
    float RunnableStaminaAfterTired() const { return m_RunnableStaminaAfterTired; }

    /// Field of view 60 / amount, held within 10..60 (aiming).
    void Zoom(float amount);
    void Unzoom();
    /// A flashbang: the display's flash for a third of `time`; nothing else happens.
    void Stun(float time) override;
    /// Restarts the breathing routine.
    void Breathing();

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine CoStart();
    engine::Routine CoBreathing();
    void Play(const engine::AudioClipPtr& clip);

    static engine::Ref<Player> m_Instance;
    static engine::Ref<engine::CharacterController> m_CharacterController;

    float m_OriginalRunSpeed = 0;
    bool m_Tired = false;
    float m_RunnableStaminaAfterTired = 20;
    float m_GaspPoint = 50;
    engine::RoutineHandle m_CoBreathing;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<Health> m_Health;
    engine::Ref<FP_Input> m_FpInput;
    engine::Ref<FP_Controller> m_FpController;
    engine::Ref<FP_CameraLook> m_FpCameraLook;
    engine::Ref<Stamina> m_Stamina;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::Animator> m_MainCameraAnimator;
};
