/*
 * Answers each question about the player's intent from one of two sources, chosen anew at each
 * call by the controller's desktop flag. No input is stored here, so a switch of mode takes effect
 * at the next call. A touch control that is not set reads as idle, which lets a layout leave some
 * out.
 */
#include "combatants/FP_Input.h"

#include "combatants/FP_Controller.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

using engine::Input;
using engine::Key;
using engine::MouseButton;

engine::Ref<FP_Input> FP_Input::m_Instance;

namespace
{
bool Pressed(const engine::Ref<FP_Button>& b)
{
    return b && b->IsPressed();
}
bool Clicked(const engine::Ref<FP_Button>& b)
{
    return b && b->OnPress();
}
glm::vec2 Drag(const engine::Ref<FP_Button>& b)
{
    return b ? b->MoveInput() : glm::vec2(0);
}
} // namespace

void FP_Input::OnCreate()
{
    m_Instance = this;
    m_Controller = Owner().GetComponent<FP_Controller>();
}

bool FP_Input::Desktop() const
{
    // Without a controller the touch controls answer.
    return m_Controller && m_Controller->EmulatePCInput();
}

glm::vec3 FP_Input::MoveInput() const
{
    if (Desktop())
        return {Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical")};
    return mobileInputs.moveJoystick ? mobileInputs.moveJoystick->MoveInput() : glm::vec3(0);
}

glm::vec2 FP_Input::LookInput() const
{
    if (Desktop())
        return {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
    return mobileInputs.lookPad ? mobileInputs.lookPad->LookInput() : glm::vec2(0);
}

glm::vec2 FP_Input::ShotInput() const
{
    // Not tied to the mode: the camera look adds this drag only in its touch branch.
    return Drag(mobileInputs.shotButton);
}

glm::vec2 FP_Input::AltFireInput() const
{
    return Drag(mobileInputs.altFireButton);
}

bool FP_Input::Shoot() const
{
    // A click pressed and released within one frame counts too: at a low frame rate a quick
    // click would otherwise never be seen held.
    return Desktop()
               ? Input::GetMouseButton(MouseButton::Left) || Input::GetMouseButtonDown(MouseButton::Left)
               : Pressed(mobileInputs.shotButton);
}

bool FP_Input::Reload() const
{
    // The key answers as it goes down, the touch button when it is let go.
    if (Desktop())
        return Input::GetKeyDown(Key::R);
    return mobileInputs.reloadButton && mobileInputs.reloadButton->OnRelease();
}

bool FP_Input::Run() const
{
    return Desktop() ? Input::GetKey(Key::LeftShift) : Pressed(mobileInputs.runButton);
}

bool FP_Input::SwitchToPrimary() const
{
    // On touch this and SwitchToSecondary read the same button, so one click makes both true and
    // the caller has to choose by the weapon in hand. The desktop keys are separate, and answer
    // for as long as they are held.
    return Desktop() ? Input::GetKey(Key::Alpha1) : Clicked(mobileInputs.switchWeaponButton);
}

bool FP_Input::SwitchToSecondary() const
{
    return Desktop() ? Input::GetKey(Key::Alpha2) : Clicked(mobileInputs.switchWeaponButton);
}

bool FP_Input::FastTurn() const
{
    // Only touch has a turn button; the mouse can turn the view by itself.
    return Desktop() ? false : Pressed(mobileInputs.turnButton);
}

bool FP_Input::Heal() const
{
    // The key answers in the single frame it goes down, while the touch button answers for as long
    // as it is pressed, so a caller may see true in several frames running.
    return Desktop() ? Input::GetKeyDown(Key::Q) : Pressed(mobileInputs.healButton);
}

bool FP_Input::Grenade() const
{
    return Desktop() ? Input::GetKeyDown(Key::G) : Pressed(mobileInputs.grenadeButton);
}

bool FP_Input::Utility() const
{
    return Desktop() ? Input::GetKeyDown(Key::Alpha4) : Pressed(mobileInputs.utilityButton);
}

bool FP_Input::Aim() const
{
    if (Desktop())
        return Input::GetMouseButton(MouseButton::Right);
    // Aiming lasts while the right mouse button is held, but on touch it follows the button's
    // toggle state, so the finger can leave.
    return mobileInputs.aimButton && mobileInputs.aimButton->Toggle();
}

bool FP_Input::Melee() const
{
    return Desktop() ? Input::GetKeyDown(Key::Alpha3) : Pressed(mobileInputs.meleeButton);
}

bool FP_Input::AltFire() const
{
    // The middle button counts only in the frame of the click; the touch button counts while
    // pressed.
    return Desktop() ? Input::GetMouseButtonDown(MouseButton::Middle) : Pressed(mobileInputs.altFireButton);
}

bool FP_Input::Use() const
{
    return Desktop() ? Input::GetKeyDown(Key::F) : Clicked(mobileInputs.useButton);
}

bool FP_Input::Pause() const
{
    return Pressed(mobileInputs.pauseButton);
}
