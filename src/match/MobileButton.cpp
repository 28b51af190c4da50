/*
 * Tracks one hold and raises its events, changing the flag first so that listeners already read
 * the new state.
 */
#include "match/MobileButton.h"

void MobileButton::OnPointerDown(const engine::ui::PointerEvent& e)
{
    Selectable::OnPointerDown(e);
    m_Pressed = true;
    m_OnPressed.Invoke();
}

void MobileButton::OnPointerUp(const engine::ui::PointerEvent& e)
{
    Selectable::OnPointerUp(e);
    m_Pressed = false;
    m_OnReleased.Invoke();
}

void MobileButton::OnDisable()
{
    Selectable::OnDisable();
    // Switching off an idle button raises nothing.
    if (!m_Pressed)
        return;
    m_Pressed = false;
    m_OnReleased.Invoke();
}
