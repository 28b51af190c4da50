#include "combatants/FP_Lookpad.h"

#include "combatants/TouchControl.h"
#include "platform/core/Time.h"

glm::vec2 FP_Lookpad::LookInput() const
{
    return m_TouchInput * engine::Time::DeltaTime();
}

void FP_Lookpad::OnStart()
{
    m_CanvasGroup = &touch::GroupOf(Owner());
}

void FP_Lookpad::OnPointerDown(const engine::ui::PointerEvent& e)
{
    m_IsPressed = true;
    m_PrevDelta = m_DragInput = touch::UpPositive(e);
}

void FP_Lookpad::OnDrag(const engine::ui::PointerEvent& e)
{
    m_DragInput = touch::UpPositive(e);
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
    m_TouchInput = glm::vec2(0);
    m_IsPressed = false;
}

void FP_Lookpad::OnFrame()
{
    m_TouchInput = touch::Speed(m_DragInput - m_PrevDelta, engine::Time::DeltaTime());
    m_PrevDelta = m_DragInput;
}
