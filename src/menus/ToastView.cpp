/*
 * Shows one timed message at a time: the static Show forwards to the scene's toast and restarts a
 * coroutine that sets the text, plays "Show", waits and plays "Hide".
 */
#include "menus/ToastView.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace View
{

ToastView* ToastView::m_Instance = nullptr;

void ToastView::OnInitialized()
{
    m_ToastAnimator = viewObject ? viewObject->GetComponent<engine::Animator>() : nullptr;
    m_Instance = this;
}

void ToastView::OnDestroy()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

void ToastView::Show(const std::string& text, float time)
{
    ToastView& self = *m_Instance;
    // Stopped first, or the older toast's pending "Hide" would cut the new one short.
    self.StopRoutine(self.m_CoShow);
    self.m_CoShow = self.StartRoutine(self.CoShow(text, time));
}

// Takes the text by value, as the coroutine outlives the caller's string.
engine::Routine ToastView::CoShow(std::string text, float time)
{
    if (m_ToastText)
        m_ToastText->text = text;
    if (m_ToastAnimator)
        m_ToastAnimator->CrossFade("Show", 0.01f);
    co_await engine::Seconds(time);
    if (m_ToastAnimator)
        m_ToastAnimator->CrossFade("Hide", 0.01f);
    m_CoShow = {};
}

} // namespace View
