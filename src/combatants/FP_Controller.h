#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class AudioSource;
class CharacterController;
} // namespace engine

class FP_Input;
class FP_FootSteps;

/// Moves the player's capsule: walking and running at the move-speed boost, slow under a low
/// ceiling, sliding down slopes steeper than the capsule's limit, falling under gravity, and a
/// landing sound after a fall. Input is read each frame and applied in the physics steps. The
/// player neither jumps nor crouches. Caps Lock switches between touch and desktop input.
class FP_Controller : public engine::Component
{
public:
    static FP_Controller* Instance() { return m_Instance.Get(); }

    /// Input is read while set; the pause menu clears it.
    bool canControl = true;
    float gravity = 20;
    float walkSpeed = 6;
    /// The player's body swaps in `walkSpeed` while tired.
    float runSpeed = 11;
    /// Used while something blocks the space above the head.
    float crouchSpeed = 2;
    bool airControl = true;
    bool canRun = true;
    /// Downward push while grounded, so that the capsule keeps to slopes it walks down.
    float antiBumpFactor = 0.75f;
    float slideSpeed = 2;

    bool EmulatePCInput() const { return m_EmulatePCInput; }
    /// Switches to desktop input (keyboard and mouse) or back to touch, as Caps Lock does.
    void SetEmulatePCInput(bool on);
    /// The run input holds and running is allowed (read by the weapons and the weapon bob).
    bool Run() const { return m_Run; }
    bool IsRunning() const { return m_Run; }
    bool IsGrounded() const { return m_Grounded; }
    bool IsSliding() const { return m_Sliding; }
    const std::string& SurfaceTag() const { return m_SurfaceTag; }
    /// The speed of the current step, units a second, boost included.
    float Speed() const { return m_Speed; }
    /// The velocity being applied, units a second.
    const glm::vec3& MoveDirection() const { return m_MoveDirection; }
    engine::CharacterController* Controller() const { return m_Controller.Get(); }

    /// Sets the source's clip and plays it, when there is a clip.
    static void PlaySound(const engine::AudioClipPtr& clip, engine::AudioSource& source);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    float BaseSpeed() const;

    engine::Ref<engine::CharacterController> m_Controller;
    engine::Ref<FP_Input> m_PlayerInput;
    engine::Ref<FP_FootSteps> m_FootSteps;
    engine::Ref<engine::AudioSource> m_JumpLandSource;
    glm::vec3 m_MoveDirection{0};
    glm::vec3 m_ContactPoint{0};
    glm::vec3 m_HitNormal{0};
    bool m_PlayerControl = false;
    bool m_Grounded = false;
    bool m_Sliding = false;
    bool m_Run = false;
    int m_LandTimer = 0;
    float m_InputModifyFactor = 1;
    float m_InputX = 0;
    float m_InputZ = 0;
    float m_RayDistance = 0;
    float m_SlideLimit = 0;
    float m_Speed = 0;
    std::string m_SurfaceTag;
    bool m_EmulatePCInput = false;

    static engine::Ref<FP_Controller> m_Instance;
};
