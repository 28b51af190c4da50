/*
 * Turns the frame's look input into body yaw and head pitch, and bobs the camera by how far the
 * body really moved. OnFrame scales the input, smooths it in m_LookAt and applies it, then adds
 * whatever recoil GiveRecoil left in m_CurrentRecoil. OnPhysicsStep runs separately: it measures
 * velocity from two positions and feeds a vertical spring, the bob cycle and the timing of the
 * footsteps. OnStart has to come first, since it fetches the components and records the camera's
 * rest position and the first body position.
 */
#include "combatants/FP_CameraLook.h"

#include "combatants/FP_Controller.h"
#include "combatants/FP_FootSteps.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "foundation/GameSettingManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

#include <cmath>
#include <numbers>

namespace
{
/// Degrees the body turns sideways per degree of recoil left and per 1/60 s: the kick was
/// tuned at 60 frames a second, and is integrated over each frame's time so that every frame
/// rate turns the body as far.
constexpr float kSideKickPerSecond = 0.1f * 60.0f;

// A NaN let into m_LookAt would stay there, because each frame's value is blended from the last.
bool IsNaN(glm::vec2 v)
{
    return std::isnan(v.x) || std::isnan(v.y);
}
} // namespace

void FP_CameraLook::OnCreate()
{
    if (headBob.MainCamera)
        headBob.MainCamera->Owner().SetTag("MainCamera");
}

void FP_CameraLook::OnStart()
{
    m_PlayerInput = Owner().GetComponent<FP_Input>();
    m_PlayerController = Owner().GetComponent<FP_Controller>();
    m_FootSteps = Owner().GetComponent<FP_FootSteps>();
    // HeadBobStep places the camera at this rest position plus an offset, so the offsets of
    // successive steps do not add up.
    if (headBob.MainCamera)
        m_OriginalLocalPos = headBob.MainCamera->LocalPosition();
    auto* source = Owner().GetComponent<engine::AudioSource>();
    m_AudioSource = source ? source : &Owner().AddComponent<engine::AudioSource>();
    // Without this the first physics step would measure a leap from the origin and kick the
    // spring.
    m_PrevPosition = GetTransform().Position();
}

void FP_CameraLook::GiveRecoil(float amount)
{
    // A new kick replaces what is left of the last one: 2 given while 1.5 remains makes 2, not
    // 3.5.
    m_CurrentRecoil = amount;
    m_RecoilDirection = engine::Random::Range(0, 2) == 0 ? RecoilDirection::Left : RecoilDirection::Right;
}

void FP_CameraLook::OnFrame()
{
    // Returning here also holds the recoil where it is, since it wears off further down.
    if (!m_PlayerController || !m_PlayerController->canControl || !m_PlayerInput)
        return;
    if (auto* health = Owner().GetComponent<Health>(); health && health->isDead)
        return;
    GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings)
        return;
    const float dt = engine::Time::DeltaTime();

    // 1. Look input.
    glm::vec2 input = m_PlayerInput->LookInput() * settings->CameraSensitivity();
    if (m_PlayerController->EmulatePCInput())
    {
        input *= 7.5f;
        m_Sensitivity = LookSensitivity;
    }
    else
    {
        // On touch the finger that fires can also aim: its drag is added to the look pad's. The
        // fire button wins when both are pressed.
        if (m_PlayerInput->Shoot())
            input += m_PlayerInput->ShotInput();
        else if (m_PlayerInput->AltFire())
            input += m_PlayerInput->AltFireInput();
        m_Sensitivity = m_PlayerInput->Shoot() ? ShootSensitivity : LookSensitivity;
    }

    // 2. The head at the top of the capsule.
    if (PlayerHead && m_PlayerController->Controller())
    {
        const auto& cc = *m_PlayerController->Controller();
        glm::vec3 local = PlayerHead->LocalPosition();
        glm::vec3 target(local.x, cc.center.y + cc.height * 0.5f - 0.25f, local.z);
        // Each call closes 45% of the gap. With centre 0 and height 2 the target is 0.75, so a
        // head at 0 goes to 0.34, then 0.52.
        PlayerHead->SetLocalPosition(glm::mix(local, target, 0.45f));
    }

    // 3. to 4. Smoothing, skipped for a broken input.
    if (IsNaN(m_LookAt) || IsNaN(input))
        return;
    // At Smooth 25 and 1/60 s the look covers about 42% of the way to the input; from 0.04 s up
    // the clamp makes it land on the input instead of overshooting.
    m_LookAt = glm::mix(m_LookAt, input, glm::clamp(Smooth * dt, 0.0f, 1.0f));

    // 5. Recoil: the view lifts by what is left; the body turns while it falls.
    float pitchKick = 0;
    float yawKick = 0;
    if (m_CurrentRecoil > 0)
    {
        float c = m_CurrentRecoil;
        pitchKick = -c;
        // Counts only the time until the recoil reaches zero. A kick of 3 lasts 0.2 s and turns
        // the body 1.95 degrees in all, whether in one frame of 0.2 s or in twelve of 1/60 s.
        float t = std::min(dt, c / kRecoilRecovery);
        // The recoil left, summed over the frame, plus half of what wore off in it: at 60
        // frames a second exactly a tenth of the recoil left at each frame's start, and the
        // same total at any rate.
        float turned = kSideKickPerSecond * (c * t - 0.5f * kRecoilRecovery * t * t) +
                       0.5f * (kSideKickPerSecond / 60.0f) * kRecoilRecovery * t;
        yawKick = m_RecoilDirection == RecoilDirection::Left ? -turned : turned;
        m_CurrentRecoil = std::max(0.0f, c - kRecoilRecovery * dt);
    }

    // 6. to 8. Body yaw, head pitch, and the kicks.
    GetTransform().Rotate({0, m_LookAt.x * m_Sensitivity / 10, 0});
    // The clamped value is what is stored, so pushing on past a limit builds up nothing that must
    // be undone before the view turns back.
    m_RotationY = glm::clamp(m_RotationY + m_LookAt.y * m_Sensitivity / 10, minimumY, maximumY);
    if (PlayerHead)
    {
        float headYaw = PlayerHead->LocalEulerAngles().y;
        // Setting the pitch outright wipes the last frame's kick before the new one is added, so
        // the lift sinks back as the recoil wears off.
        PlayerHead->SetLocalEulerAngles({-m_RotationY, headYaw, 0});
        PlayerHead->Rotate({pitchKick, 0, 0});
    }
    GetTransform().Rotate({0, yawKick, 0});
}

void FP_CameraLook::OnPhysicsStep()
{
    const float dt = engine::Time::DeltaTime();
    if (dt > 0)
        HeadBobStep(dt);
}

void FP_CameraLook::HeadBobStep(float dt)
{
    // Measured from positions, not from the requested move, so walking against a wall does not bob
    // the view.
    glm::vec3 position = GetTransform().Position();
    glm::vec3 velocity = (position - m_PrevPosition) / dt;
    glm::vec3 velocityChange = velocity - m_PrevVelocity;
    m_PrevPosition = position;
    m_PrevVelocity = velocity;

    // The spring is pushed against changes in vertical speed. Landing at -8 gives a change of +8
    // and, from rest, a spring velocity of -8 * 0.8 = -6.4; in a 0.02 s step the camera spring
    // dips to -0.128.
    m_SpringVelocity = (m_SpringVelocity - velocityChange.y - m_SpringPos * springElastic) * springDampen;
    m_SpringPos = glm::clamp(m_SpringPos + m_SpringVelocity * dt, -0.3f, 0.3f);
    // Both must be small: a spring swinging through its centre is still fast, and one at its
    // turning point is still far out.
    if (std::abs(m_SpringVelocity) < springVelocityThreshold &&
        std::abs(m_SpringPos) < springPositionThreshold)
        m_SpringVelocity = m_SpringPos = 0;

    float flatVelocity = glm::length(glm::vec2(velocity.x, velocity.z));
    // Longer strides make the cycle grow more slowly than the speed: with strideSpeedLengthen 0.5,
    // speed 2 counts as 1 and speed 6 as 1.5.
    float strideLengthen = 1 + flatVelocity * headBob.strideSpeedLengthen;
    m_HeadBobCycle += (flatVelocity / strideLengthen) * (dt / headBob.BobFrequency);

    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    // Squaring gives two rises per cycle, peaking at 0.25 when the cycle is at 0.25 and 0.75: one
    // for each footstep, while the sway swings once.
    float bobFactor = 0.5f * std::sin(kTwoPi * m_HeadBobCycle);
    bobFactor *= bobFactor;
    float bobSwayFactor = std::sin(kTwoPi * m_HeadBobCycle + std::numbers::pi_v<float> * 0.5f);
    m_HeadBobFade = glm::mix(m_HeadBobFade, flatVelocity < 0.1f ? 0.0f : 1.0f, glm::clamp(dt, 0.0f, 1.0f));

    float speedHeightFactor = 1 + flatVelocity * headBob.heightSpeedMultiplier;
    float xPos = -headBob.BobSideMovement * bobSwayFactor;
    float yPos = bobFactor * headBob.BobHeight * m_HeadBobFade * speedHeightFactor +
                 m_SpringPos * headBob.jumpLandMove;
    float xTilt = -m_SpringPos * headBob.jumpLandTilt;
    float zTilt = bobSwayFactor * headBob.BobSwayAngle * m_HeadBobFade;
    if (headBob.MainCamera)
    {
        headBob.MainCamera->SetLocalPosition(m_OriginalLocalPos + glm::vec3(xPos, yPos, 0));
        headBob.MainCamera->SetLocalRotation(engine::Transform::EulerToQuat({xTilt, 0, zTilt}));
    }

    bool grounded = m_PlayerController && m_PlayerController->IsGrounded();
    // Steps fall half a cycle apart: one played at 1.02 puts the next after 1.52. The last clip is
    // repeated only if a step is due in the very physics step that regains the ground.
    if (grounded && m_FootSteps && m_AudioSource && m_HeadBobCycle > m_NextStepTime)
    {
        m_NextStepTime = m_HeadBobCycle + 0.5f;
        if (!m_PrevGrounded)
            m_FootSteps->ResetFootstepSounds(*m_AudioSource);
        else
            m_FootSteps->PlayFootstepSounds(*m_AudioSource);
    }
    m_PrevGrounded = grounded;
}
