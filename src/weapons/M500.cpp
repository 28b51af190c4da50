/*
 * Binds the "OnBulletsOut" animation event to the handler playing its sound.
 */
#include "weapons/M500.h"

#include "platform/animation/Animator.h"

void M500::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnBulletsOut", [this] { OnBulletsOut(); }, this);
}
