#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine
{
class Animator;
}

/// The player's three screen overlays: the hit flash, the near-death vignette and the death
/// screen. Plays their states when the scene gives the animators, and raises an event for each,
/// which the display can show in its own way.
class HealthUIController : public engine::Component
{
public:
    engine::Ref<engine::Animator> hitUIAnimator;
    engine::Ref<engine::Animator> deathCloseUIAnimator;
    engine::Ref<engine::Animator> deathUIAnimator;

    engine::Event<> onShowHit;
    engine::Event<> onShowDeathClose;
    engine::Event<> onHideDeathClose;
    engine::Event<> onShowDeath;

    /// "Hit" on the hit overlay.
    void ShowHit();
    /// "DeathCloseStart" on the near-death overlay.
    void ShowDeathClose();
    /// "DeathCloseEnd" on the near-death overlay.
    void HideDeathClose();
    /// "Death" on the death overlay.
    void ShowDeath();
};
