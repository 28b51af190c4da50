#pragma once

#include "combatants/FP_Button.h"
#include "combatants/FP_Joystick.h"
#include "combatants/FP_Lookpad.h"
#include "platform/core/Ref.h"

/// The touch controls of a match, set by the scene; any of them may be missing, and then its
/// queries answer false or zero. The jump and crouch buttons are kept in the record but nothing
/// reads them: the player neither jumps nor crouches.
struct Inputs
{
    engine::Ref<FP_Joystick> moveJoystick;
    engine::Ref<FP_Lookpad> lookPad;
    engine::Ref<FP_Button> runButton;
    engine::Ref<FP_Button> jumpButton;
    engine::Ref<FP_Button> crouchButton;
    engine::Ref<FP_Button> shotButton;
    engine::Ref<FP_Button> reloadButton;
    engine::Ref<FP_Button> switchWeaponButton;
    engine::Ref<FP_Button> turnButton;
    engine::Ref<FP_Button> healButton;
    engine::Ref<FP_Button> grenadeButton;
    engine::Ref<FP_Button> utilityButton;
    engine::Ref<FP_Button> aimButton;
    engine::Ref<FP_Button> meleeButton;
    engine::Ref<FP_Button> altFireButton;
    engine::Ref<FP_Button> useButton;
    engine::Ref<FP_Button> pauseButton;
};
