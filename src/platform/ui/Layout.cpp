/*
 * Computes widget rectangles from the top down. Place settles one widget's rectangle, lets its
 * layout group arrange the children, then recurses into them with that rectangle as their parent.
 * SetRect can fix a widget's rectangle in advance and mark it driven, which holds for one pass.
 */
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Widget.h"

#include <limits>

namespace engine::ui
{
namespace
{
template <typename T>
T* Enabled(GameObject& object)
{
    T* t = object.GetComponent<T>();
    return t && t->Enabled() ? t : nullptr;
}

} // namespace

// The size is the anchors' span plus `sizeDelta`, placed by the pivot. With a parent 1000 wide
// from 0, x anchors 0 and 1, `sizeDelta.x` -40 and pivot 0.5, the width is 960, the pivot sits at
// 500 and the rectangle runs from 20 to 980.
Rect Layout::FromAnchors(const Widget& w, const Rect& parent)
{
    glm::vec2 size = parent.Size();
    glm::vec2 a0 = parent.min + w.anchorMin * size;
    glm::vec2 a1 = parent.min + w.anchorMax * size;
    glm::vec2 own = (a1 - a0) + w.sizeDelta;
    glm::vec2 pivotAt = a0 + (a1 - a0) * w.pivot + w.anchoredPosition;
    glm::vec2 min = pivotAt - own * w.pivot;
    return {min, min + own};
}

void Layout::SetRect(Widget& widget, const Rect& rect, bool driven)
{
    widget.m_Rect = rect;
    widget.m_Driven = driven;
}

// A negative element size means unset, so each axis can be overridden alone. An infinite `width`
// asks for the size without a width limit.
glm::vec2 Layout::Preferred(Widget& widget, float width)
{
    GameObject& object = widget.Owner();
    glm::vec2 size;
    if (auto* group = Enabled<LayoutGroup>(object))
        size = group->Preferred(widget, width);
    else
        size = widget.PreferredSize(width);
    if (auto* element = Enabled<LayoutElement>(object))
    {
        if (element->preferredWidth >= 0)
            size.x = element->preferredWidth;
        if (element->preferredHeight >= 0)
            size.y = element->preferredHeight;
    }
    return size;
}

void Layout::Place(Widget& widget, const Rect& parent)
{
    GameObject& object = widget.Owner();
    if (!widget.m_Driven)
    {
        if (auto* fitter = Enabled<ContentSizeFitter>(object))
        {
            // The fitted size replaces the size delta, so the anchors' span is taken off.
            glm::vec2 span = (widget.anchorMax - widget.anchorMin) * parent.Size();
            if (fitter->horizontalFit == ContentSizeFitter::Fit::PreferredSize)
                widget.sizeDelta.x = Preferred(widget, std::numeric_limits<float>::infinity()).x - span.x;
            if (fitter->verticalFit == ContentSizeFitter::Fit::PreferredSize)
            {
                // The height comes after the width, because the preferred height can depend on the
                // width just fitted.
                float width = FromAnchors(widget, parent).Width();
                widget.sizeDelta.y = Preferred(widget, width).y - span.y;
            }
        }
        widget.m_Rect = FromAnchors(widget, parent);
    }
    widget.m_Driven = false; // the next pass asks the parent's group again
    widget.OnRectPlaced();
    // Must run before the loop: a child reached there without a driven rectangle places itself by
    // its anchors.
    if (auto* group = Enabled<LayoutGroup>(object))
        group->Arrange(widget);
    for (Transform* child : object.GetTransform().Children())
    {
        GameObject& c = child->Owner();
        if (!c.ActiveSelf() || c.GetComponent<Canvas>())
            continue; // a canvas inside another lays itself out over the screen
        if (auto* w = c.GetComponent<Widget>())
            Place(*w, widget.m_Rect);
    }
}

} // namespace engine::ui
