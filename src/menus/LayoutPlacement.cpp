#include "menus/LayoutPlacement.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace LayoutPlacement
{

namespace
{
/// The canvas as last laid out, or the reference canvas before the first layout pass. The
/// parent covers it, and unlike the parent's own rectangle it is laid out also while the
/// controls are hidden.
engine::Rect ParentRect(const engine::ui::Widget& control)
{
    if (const engine::ui::Canvas* canvas = control.GetCanvas())
        if (canvas->GetRect().Width() > 0 && canvas->GetRect().Height() > 0)
            return canvas->GetRect();
    return {{0, 0}, kReferenceCanvas};
}

/// Where the control's centre lies on its canvas for layout position `position`.
glm::vec2 CanvasCentre(const engine::ui::Widget& control, glm::vec2 position)
{
    engine::Rect parent = ParentRect(control);
    return parent.min + position + control.anchorMin * (parent.Size() - kReferenceCanvas);
}

} // namespace

glm::vec2 PositionOf(const engine::ui::Widget& control)
{
    return control.anchorMin * kReferenceCanvas + control.anchoredPosition +
           control.sizeDelta * (glm::vec2(0.5f) - control.pivot);
}

glm::vec2 Place(engine::ui::Widget& control, glm::vec2 position)
{
    engine::Rect visible = ParentRect(control);
    glm::vec2 centre = CanvasCentre(control, position);
    glm::vec2 half = control.sizeDelta * 0.5f;
    for (int axis = 0; axis < 2; ++axis)
        centre[axis] =
            half[axis] * 2 >= visible.Size()[axis]
                ? visible.Center()[axis]
                : std::clamp(centre[axis], visible.min[axis] + half[axis], visible.max[axis] - half[axis]);
    control.anchoredPosition = centre - visible.min - control.anchorMin * visible.Size() -
                               control.sizeDelta * (glm::vec2(0.5f) - control.pivot);
    return FromCanvas(control, centre);
}

glm::vec2 FromCanvas(const engine::ui::Widget& control, glm::vec2 canvasPoint)
{
    engine::Rect parent = ParentRect(control);
    return canvasPoint - parent.min - control.anchorMin * (parent.Size() - kReferenceCanvas);
}

} // namespace LayoutPlacement
