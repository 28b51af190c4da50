/*
 * Moves the player's capsule in physics steps from input stored by OnFrame. On the ground each
 * step probes the slope and rebuilds m_MoveDirection, as a walk or a slide; in the air the
 * vertical part is kept so that gravity adds up. The flags returned by Move decide m_Grounded,
 * which picks the branch of the next step. OnControllerColliderHit records the contact point and
 * the surface tag, which the slope probe, the landing sound and the footsteps rely on.
 */
#include "combatants/FP_Controller.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_FootSteps.h"
#include "combatants/FP_Input.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

#include <cmath>

engine::Ref<FP_Controller> FP_Controller::m_Instance;

namespace
{
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kDown(0, -1, 0);
} // namespace

void FP_Controller::OnCreate()
{
    m_Instance = this;
    m_Controller = Owner().GetComponent<engine::CharacterController>();
    m_PlayerInput = Owner().GetComponent<FP_Input>();
    m_FootSteps = Owner().GetComponent<FP_FootSteps>();
    m_EmulatePCInput = false;
}

void FP_Controller::OnStart()
{
    m_Speed = walkSpeed;
    if (m_Controller)
    {
        m_RayDistance = m_Controller->height * 0.5f + m_Controller->radius;
        // The margin of 0.1 degrees makes a slope exactly at the capsule's limit count as too
        // steep.
        m_SlideLimit = m_Controller->slopeLimit - 0.1f;
    }
    m_JumpLandSource = Owner().GetComponent<engine::AudioSource>();
}

void FP_Controller::PlaySound(const engine::AudioClipPtr& clip, engine::AudioSource& source)
{
    // A null clip still replaces the source's clip; only the playing is skipped.
    source.clip = clip;
    if (clip)
        source.Play();
}

void FP_Controller::SetEmulatePCInput(bool on)
{
    m_EmulatePCInput = on;
    engine::Log::Debug("EMULATE: {}", m_EmulatePCInput ? "True" : "False");
    if (!m_EmulatePCInput)
    {
        engine::Input::SetCursorVisible(true);
        engine::Input::SetCursorLocked(false);
    }
}

void FP_Controller::OnFrame()
{
    if (!canControl)
        return;
    if (engine::Input::GetKeyDown(engine::Key::CapsLock))
        SetEmulatePCInput(!m_EmulatePCInput);
    glm::vec3 move = m_PlayerInput ? m_PlayerInput->MoveInput() : glm::vec3(0);
    m_InputX = move.x;
    m_InputZ = move.z;
    m_Run = m_PlayerInput && m_PlayerInput->Run() && canRun;
    // On touch, running always goes straight ahead at full input.
    if (!m_EmulatePCInput && m_Run)
        m_InputZ = 1;
    // Arms the landing sound once the body is more than 2 units from its last contact, so small
    // drops stay silent.
    if (glm::distance(GetTransform().Position(), m_ContactPoint) > 2)
        m_LandTimer = 1;
}

// Sweeps the capsule's radius upward from its centre; a hit gives crouchSpeed even while running.
// Needs m_Controller, which OnPhysicsStep checks before calling.
float FP_Controller::BaseSpeed() const
{
    glm::vec3 centre = GetTransform().Position() + m_Controller->center;
    engine::RaycastHit above;
    if (engine::Physics::SphereCast(centre, m_Controller->radius, kUp, above,
                                    m_Controller->height * 0.5f + 0.5f))
        return crouchSpeed;
    if (m_Run && canRun)
        return runSpeed;
    return walkSpeed;
}

void FP_Controller::OnPhysicsStep()
{
    const float dt = engine::Time::DeltaTime();
    if (!m_Controller || dt <= 0)
        return;
    // Keeps full diagonal input from being faster: (1, 1) becomes (0.7071, 0.7071), of length 1.
    m_InputModifyFactor = (m_InputX != 0 && m_InputZ != 0) ? 0.7071f : 1.0f;
    engine::Transform& t = GetTransform();
    if (m_Grounded)
    {
        m_Sliding = false;
        engine::RaycastHit hit;
        bool probed = engine::Physics::Raycast(t.Position(), kDown, hit, m_RayDistance);
        // The ray from the body can miss at an edge where only the capsule's side rests, so the
        // ground is then sought from just above the last contact.
        if (!probed)
            probed = engine::Physics::Raycast(m_ContactPoint + kUp, kDown, hit);
        if (probed)
        {
            // Rounding can push the dot product slightly past 1, where acos would return NaN;
            // hence the clamp.
            float angle =
                glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(hit.normal), kUp), -1.0f, 1.0f)));
            glm::vec3 v = m_Controller->Velocity();
            float horizontal = glm::length(glm::vec2(v.x, v.z));
            // At walkSpeed 6, a body moving at 3 or more across the ground is not put into a
            // slide.
            if (angle > m_SlideLimit && horizontal < walkSpeed * 0.5f)
                m_Sliding = true;
        }
        float boost = BoostManager::Instance() ? BoostManager::Instance()->SpeedBoost() : 0.0f;
        // The boost is a fraction: 0.2 turns 6 into 7.2. Only grounded steps set the speed, so a
        // fall keeps the speed it began with.
        m_Speed = BaseSpeed() * (1 + boost);
        if (!m_Sliding)
        {
            // The downward part is scaled by the speed too: 0.75 at speed 6 pushes down at 4.5
            // units a second.
            glm::vec3 local(m_InputX * m_InputModifyFactor, -antiBumpFactor, m_InputZ * m_InputModifyFactor);
            m_MoveDirection = t.TransformDirection(local) * m_Speed;
            m_PlayerControl = true;
        }
        else
        {
            // m_Sliding implies that a probe filled `hit`. Flipping the normal's y and removing
            // the part along the normal leaves the downhill direction: (0.6, 0.8, 0) gives (0.768,
            // -0.576, 0), or (1.6, -1.2, 0) at slideSpeed 2. Level ground gives length 0, hence
            // the guard.
            m_HitNormal = glm::normalize(hit.normal);
            glm::vec3 down(m_HitNormal.x, -m_HitNormal.y, m_HitNormal.z);
            glm::vec3 along = down - glm::dot(down, m_HitNormal) * m_HitNormal;
            float length = glm::length(along);
            m_MoveDirection = length > 0 ? along / length * slideSpeed : glm::vec3(0);
            // Slipping off an edge out of a slide leaves no air control until a grounded step
            // without sliding.
            m_PlayerControl = false;
        }
    }
    else if (airControl && m_PlayerControl)
    {
        glm::vec3 local(m_InputX * m_Speed * m_InputModifyFactor, 0,
                        m_InputZ * m_Speed * m_InputModifyFactor);
        glm::vec3 world = t.TransformDirection(local);
        m_MoveDirection = {world.x, m_MoveDirection.y, world.z};
    }
    m_MoveDirection.y -= gravity * dt;
    unsigned flags = m_Controller->Move(m_MoveDirection * dt);
    m_Grounded = (flags & engine::kCollidedBelow) != 0;
}

void FP_Controller::OnControllerColliderHit(const engine::ControllerColliderHit& hit)
{
    // Disarming after the first contact gives one sound per landing, however many hits follow.
    if (!m_Grounded && m_LandTimer == 1)
    {
        if (m_FootSteps && m_JumpLandSource)
            PlaySound(m_FootSteps->landSound, *m_JumpLandSource);
        m_LandTimer = 0;
    }
    m_ContactPoint = hit.point;
    if (hit.collider)
        m_SurfaceTag = hit.collider->Owner().Tag();
}
