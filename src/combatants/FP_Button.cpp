#include "combatants/FP_Button.h"

#include "combatants/TouchControl.h"
#include "platform/core/Time.h"
#include "platform/ui/Style.h"

namespace style = engine::ui::style;

FP_Button::FP_Button()
{
    // A round pad of the panel colour that a thumb can hit; its opacity shows the state.
    color = style::kPanelRaised;
    borderColor = style::kOutline;
    borderWidth = style::kBorderWidth;
    sizeDelta = glm::vec2(style::kTouchTarget * 1.25f);
    cornerRadius = sizeDelta.x * 0.5f;
}

bool FP_Button::OnPress() const
{
    return m_ClickFrame == engine::Time::FrameCount();
}

bool FP_Button::OnRelease() const
{
    // Frames are counted, not cleared by a routine, so that every reader of either frame sees it.
    return engine::Time::FrameCount() - m_ReleaseFrame <= 1;
}

glm::vec2 FP_Button::MoveInput() const
{
    return m_Track.Velocity() * engine::Time::DeltaTime();
}

void FP_Button::OnStart()
{
    sizeDelta = glm::max(sizeDelta, glm::vec2(style::kTouchTarget));
    m_CanvasGroup = &touch::GroupOf(Owner());
    m_CanvasGroup->alpha = defaultAlpha;
    m_DefaultPos = anchoredPosition;
}

void FP_Button::OnPointerDown(const engine::ui::PointerEvent& e)
{
    if (!Interactable)
        return;
    m_IsPressed = true;
    m_Toggle = !m_Toggle;
    m_Track.Press(touch::UpPositive(e));
    m_Pointer = e.canvasPosition;
    m_ClickFrame = engine::Time::FrameCount();
}

void FP_Button::OnDrag(const engine::ui::PointerEvent& e)
{
    m_Track.Drag(touch::UpPositive(e));
    m_Pointer = e.canvasPosition;
}

void FP_Button::OnPointerUp(const engine::ui::PointerEvent&)
{
    m_Track.Stop();
    m_IsPressed = false;
    m_ReleaseFrame = engine::Time::FrameCount();
}

void FP_Button::OnFrame()
{
    m_Track.Refresh();
    if (m_CanvasGroup)
    {
        if (m_IsPressed && Interactable)
            m_CanvasGroup->alpha = activeAlpha;
        else if (!m_IsPressed)
            m_CanvasGroup->alpha = Interactable ? defaultAlpha : disableAlpha;
    }
    if (Dynamic)
    {
        if (m_IsPressed)
        {
            // Centres the button under the finger, from the last layout of its rectangle,
            // whatever its pivot.
            anchoredPosition += m_Pointer - GetRect().Center();
        }
        else
        {
            anchoredPosition = m_DefaultPos;
        }
    }
}
