/*
 * Binds the hammer and falling-rounds animation events to the handlers that play their sounds.
 */
#include "weapons/M36.h"

#include "platform/animation/Animator.h"

void M36::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnPulledHammer", [this] { OnPulledHammer(); }, this);
    animator.AddEventHandler(
        "OnBulletsOut", [this] { OnBulletsOut(); }, this);
}
