/*
 * Compares the pressed state around the base class's handling, so several pointers give one press
 * and one release.
 */
#include "match/RewardSkipButton.h"

void RewardSkipButton::OnPointerDown(const engine::ui::PointerEvent& e)
{
    bool wasPressed = IsPressed();
    Selectable::OnPointerDown(e);
    if (!wasPressed && IsInteractable())
        onPress.Invoke();
}

void RewardSkipButton::OnPointerUp(const engine::ui::PointerEvent& e)
{
    bool wasPressed = IsPressed();
    Selectable::OnPointerUp(e);
    if (wasPressed && !IsPressed())
        onRelease.Invoke();
}

void RewardSkipButton::OnDisable()
{
    // Read first, since the base call may clear the state.
    bool wasPressed = IsPressed();
    Selectable::OnDisable();
    if (wasPressed)
        onRelease.Invoke();
}
