/*
 * Feeds the finger's press, drag and release into one touch track and reads the look movement back
 * from its velocity.
 */
#include "combatants/FP_Lookpad.h"

#include "combatants/TouchControl.h"
#include "platform/core/Time.h"

glm::vec2 FP_Lookpad::LookInput() const
{
    // The velocity is per second, so the frame time turns it into this frame's movement: 300 units
    // a second over 0.02 s gives 6.
    return m_Track.Velocity() * engine::Time::DeltaTime();
}

void FP_Lookpad::OnStart()
{
    m_CanvasGroup = &touch::GroupOf(Owner());
}

void FP_Lookpad::OnPointerDown(const engine::ui::PointerEvent& e)
{
    m_IsPressed = true;
    m_Track.Press(touch::UpPositive(e));
}

void FP_Lookpad::OnDrag(const engine::ui::PointerEvent& e)
{
    m_Track.Drag(touch::UpPositive(e));
}

void FP_Lookpad::OnPointerUp(const engine::ui::PointerEvent&)
{
    Release();
}

void FP_Lookpad::OnEndDrag(const engine::ui::PointerEvent&)
{
    Release();
}

void FP_Lookpad::Release()
{
    m_Track.Stop();
    m_IsPressed = false;
}

void FP_Lookpad::OnFrame()
{
    m_Track.Refresh();
}
