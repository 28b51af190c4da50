/*
 * Ties the animator's "OnBoltForwarded" event to the bolt sound.
 */
#include "weapons/M24.h"

#include "platform/animation/Animator.h"

void M24::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnBoltForwarded", [this] { OnBoltForwarded(); }, this);
}
