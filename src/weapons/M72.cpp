/*
 * Adds the cap event to the handlers that the rocket launcher base registers.
 */
#include "weapons/M72.h"

#include "platform/animation/Animator.h"

void M72::AddEvents(engine::Animator& animator)
{
    RocketLauncherWeapon::AddEvents(animator);
    animator.AddEventHandler(
        "OnCapOpen", [this] { OnCapOpen(); }, this);
}
