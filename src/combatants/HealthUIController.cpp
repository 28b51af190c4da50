/*
 * Each overlay change plays a named animator state if that animator is set, then raises its event
 * either way, so a listener is told even when the scene supplies no animator.
 */
#include "combatants/HealthUIController.h"

#include "platform/animation/Animator.h"

namespace
{
void Play(const engine::Ref<engine::Animator>& animator, const char* state)
{
    if (animator)
        animator->Play(state);
}
} // namespace

void HealthUIController::ShowHit()
{
    Play(hitUIAnimator, "Hit");
    onShowHit.Invoke();
}

void HealthUIController::ShowDeathClose()
{
    Play(deathCloseUIAnimator, "DeathCloseStart");
    onShowDeathClose.Invoke();
}

void HealthUIController::HideDeathClose()
{
    Play(deathCloseUIAnimator, "DeathCloseEnd");
    onHideDeathClose.Invoke();
}

void HealthUIController::ShowDeath()
{
    Play(deathUIAnimator, "Death");
    onShowDeath.Invoke();
}
