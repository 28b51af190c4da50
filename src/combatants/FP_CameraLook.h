#pragma once

#include "combatants/HeadBob.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/glm.hpp>

namespace engine
{
class AudioSource;
class Transform;
} // namespace engine

class FP_Input;
class FP_Controller;
class FP_FootSteps;

enum class RecoilDirection
{
    Left = 0,
    Right = 1
};

/// Turns the player's body (yaw) and head (pitch) from the look input, keeps the head at the top
/// of the capsule, works off the weapons' recoil kicks, and runs the head bob with its landing
/// spring and the timing of the footsteps.
class FP_CameraLook : public engine::Component
{
public:
    /// Degrees a second that the recoil left falls by.
    static constexpr float kRecoilRecovery = 15;

    /// The child that pitches; alive as long as the player.
    engine::Transform* PlayerHead = nullptr;
    float LookSensitivity = 2;
    /// The turn factor while the fire button is held on touch.
    float ShootSensitivity = 1;
    float minimumY = -60;
    float maximumY = 60;
    float Smooth = 25;
    HeadBob headBob;
    float springElastic = 1.1f;
    float springDampen = 0.8f;
    float springVelocityThreshold = 0.05f;
    float springPositionThreshold = 0.05f;

    /// The weapons' recoil kick, in degrees: lifts the view at once and turns the body to a side
    /// picked at random while it wears off.
    void GiveRecoil(float amount);

    /// Current pitch, degrees; positive looks up.
    float Pitch() const { return m_RotationY; }
    float CurrentRecoil() const { return m_CurrentRecoil; }
    float HeadBobCycle() const { return m_HeadBobCycle; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void HeadBobStep(float dt);

    glm::vec2 m_LookAt{0};
    float m_Sensitivity = 0;
    float m_RotationY = 0;
    glm::vec3 m_OriginalLocalPos{0};
    float m_NextStepTime = 0.5f;
    float m_HeadBobCycle = 0;
    float m_HeadBobFade = 0;
    float m_SpringPos = 0;
    float m_SpringVelocity = 0;
    glm::vec3 m_PrevPosition{0};
    glm::vec3 m_PrevVelocity{0};
    bool m_PrevGrounded = true;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<FP_Input> m_PlayerInput;
    engine::Ref<FP_Controller> m_PlayerController;
    engine::Ref<FP_FootSteps> m_FootSteps;
    float m_CurrentRecoil = 0;
    RecoilDirection m_RecoilDirection = RecoilDirection::Left;
};
