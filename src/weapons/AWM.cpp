/*
 * Binds the clip event "OnBoltForwarded" to the handler that plays the bolt's sound.
 */
#include "weapons/AWM.h"

#include "platform/animation/Animator.h"

void AWM::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnBoltForwarded", [this] { OnBoltForwarded(); }, this);
}
