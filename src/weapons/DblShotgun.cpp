/*
 * Routes the reload clip's barrel event to the opening sound.
 */
#include "weapons/DblShotgun.h"

#include "platform/animation/Animator.h"

void DblShotgun::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnBarrelsOpen", [this] { OnBarrelsOpen(); }, this);
}
