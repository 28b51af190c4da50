/*
 * Each late frame works out two flags, desktop mode and mouse capture, from the controller, the
 * player's health, the time scale and the input focus. Apply then touches the cursor and the touch
 * controls only when a flag differs from the last pair applied.
 */
#include "combatants/DesktopInput.h"

#include "combatants/FP_Controller.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void DesktopInput::OnStart()
{
    if (turnOnAtStart)
        if (FP_Controller* controller = FP_Controller::Instance();
            controller && !controller->EmulatePCInput())
            controller->SetEmulatePCInput(true);
    OnLateFrame();
}

void DesktopInput::OnLateFrame()
{
    FP_Controller* controller = FP_Controller::Instance();
    bool desktop = controller && controller->EmulatePCInput();
    Player* player = Player::Instance();
    bool alive = player && player->GetHealth() && !player->GetHealth()->isDead;
    bool panel = engine::Time::TimeScale() != 1.0f || !alive;
    Apply(desktop, desktop && !panel && engine::Input::HasFocus());
}

void DesktopInput::OnDisable()
{
    // Gives the cursor back and shows the touch controls, whatever the controller's mode.
    Apply(false, false);
}

void DesktopInput::Apply(bool desktop, bool capture)
{
    // m_Applied lets the first call through even when both flags are false, their initial values.
    if (m_Applied && desktop == m_Desktop && capture == m_Captured)
        return;
    m_Applied = true;
    m_Desktop = desktop;
    m_Captured = capture;
    if (showTouchControls)
        showTouchControls(!desktop);
    engine::Input::SetCursorLocked(capture);
    engine::Input::SetCursorVisible(!capture);
}
