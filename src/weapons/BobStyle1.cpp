/*
 * Turns the player's movement into the input pair of the bob, with running taking precedence over
 * the stick.
 */
#include "weapons/BobStyle1.h"

#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/Player.h"
#include "foundation/DependencyController.h"

namespace WeaponBobbingV2
{
bool BobStyle1::InputPair(glm::vec2& pair) const
{
    // On false the pair is left untouched, so the caller must not read it.
    if (!DependencyController::IsLoaded(Player::kClassName))
        return false;
    FP_Controller* controller = FP_Controller::Instance();
    FP_Input* input = FP_Input::Instance();
    if (controller && controller->Run())
        pair = {20, 20};
    else if (input)
    {
        const glm::vec3 move = input->MoveInput();
        // A push of 0.05 gives 1 and a push of 0.5 gives 10; nothing is clamped here.
        pair = {20 * move.x, 20 * move.z};
    }
    else
        pair = {0, 0};
    return true;
}
} // namespace WeaponBobbingV2
