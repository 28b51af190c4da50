/*
 * Ties the "OnBoltForwarded" animation event to the sound of the bolt.
 */
#include "weapons/HuntingRifle.h"

#include "platform/animation/Animator.h"

void HuntingRifle::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnBoltForwarded", [this] { OnBoltForwarded(); }, this);
}
