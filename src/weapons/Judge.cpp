/*
 * Plays the falling-shells sound when the animation raises "OnBulletsOut".
 */
#include "weapons/Judge.h"

#include "platform/animation/Animator.h"

void Judge::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnBulletsOut", [this] { OnBulletsOut(); }, this);
}
