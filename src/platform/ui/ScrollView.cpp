/*
 * Scrolls by writing the content's anchoredPosition. A drag sets it from the pointer, the wheel
 * moves it by steps and OnFrame carries it on after release; Clamp limits each of these moves.
 * During a drag OnFrame only samples the movement into m_Velocity, and that speed drives the glide
 * once OnEndDrag has cleared m_Dragging.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Time.h"
#include "platform/ui/LayoutGroup.h"

#include <cmath>

namespace engine::ui
{

glm::vec2 ScrollView::Clamp(glm::vec2 p) const
{
    Widget* c = content.Get();
    if (!c)
        return p;
    Widget* parent = c->ParentWidget();
    Rect view = viewport ? viewport->GetRect() : GetRect();
    // Taken from the anchors as they stand now, so a position changed since the last layout pass
    // is counted.
    Rect at = Layout::FromAnchors(*c, parent ? parent->GetRect() : view);
    glm::vec2 result = p;
    for (int axis = 0; axis < 2; ++axis)
    {
        bool free = axis == 0 ? horizontal : vertical;
        if (!free)
        {
            result[axis] = c->anchoredPosition[axis];
            continue;
        }
        // The rectangle moves one for one with the anchored position.
        float shift = p[axis] - c->anchoredPosition[axis];
        float lo = at.min[axis] + shift, hi = at.max[axis] + shift;
        // With a view of 0 to 100 and content of 300 at 0, moving to 20 is pulled back to 0, and
        // moving to -250 leaves the far edge at 50, so the result is -200.
        if (hi - lo <= view.max[axis] - view.min[axis])
            result[axis] = p[axis] + (view.min[axis] - lo);
        else if (lo > view.min[axis])
            result[axis] = p[axis] - (lo - view.min[axis]);
        else if (hi < view.max[axis])
            result[axis] = p[axis] + (view.max[axis] - hi);
    }
    return result;
}

void ScrollView::SetContentPosition(glm::vec2 anchoredPosition)
{
    if (Widget* c = content.Get())
        c->anchoredPosition = Clamp(anchoredPosition);
}

void ScrollView::OnBeginDrag(const PointerEvent& e)
{
    if (!content)
        return;
    m_Dragging = true;
    m_Velocity = {0, 0};
    m_StartPointer = e.canvasPosition;
    m_StartContent = content->anchoredPosition;
    m_PreviousContent = m_StartContent;
}

void ScrollView::OnDrag(const PointerEvent& e)
{
    if (!m_Dragging || !content)
        return;
    // Measured from the start of the drag, so a pointer that overran an edge by 50 units must come
    // back 50 before the content moves again.
    SetContentPosition(m_StartContent + (e.canvasPosition - m_StartPointer));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    m_Dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& e)
{
    if (!content)
        return;
    glm::vec2 steps = e.scrollDelta;
    if (horizontal && !vertical && steps.x == 0)
        steps.x = -steps.y; // a plain wheel scrolls a row sideways: away goes towards its start
    // Away from the user shows what lies above: the content moves down.
    SetContentPosition(content->anchoredPosition + glm::vec2(-steps.x, steps.y) * scrollSensitivity);
    m_Velocity = {0, 0};
}

void ScrollView::OnFrame()
{
    Widget* c = content.Get();
    float dt = Time::UnscaledDeltaTime();
    if (!c || dt <= 0)
        return;
    if (m_Dragging)
    {
        glm::vec2 now = (c->anchoredPosition - m_PreviousContent) / dt;
        // Smooths the speed over about a tenth of a second, so holding still before release lets
        // it die down. The cap keeps a long frame from overshooting.
        m_Velocity += (now - m_Velocity) * std::min(1.0f, dt * 10);
        m_PreviousContent = c->anchoredPosition;
        return;
    }
    if (!inertia || m_Velocity == glm::vec2(0))
        return;
    glm::vec2 wanted = c->anchoredPosition + m_Velocity * dt;
    glm::vec2 held = Clamp(wanted);
    for (int axis = 0; axis < 2; ++axis)
        if (held[axis] != wanted[axis])
            m_Velocity[axis] = 0; // stopped by the edge
    c->anchoredPosition = held;
    // Raising to dt makes the slowdown independent of frame rate: at 0.135, about 0.37 of the
    // speed is left after half a second. The decay alone would never reach zero, hence the cut-off
    // below.
    m_Velocity *= std::pow(decelerationRate, dt);
    if (std::abs(m_Velocity.x) < 1)
        m_Velocity.x = 0;
    if (std::abs(m_Velocity.y) < 1)
        m_Velocity.y = 0;
}

void ScrollView::OnDisable()
{
    m_Dragging = false;
    m_Velocity = {0, 0};
}

} // namespace engine::ui
