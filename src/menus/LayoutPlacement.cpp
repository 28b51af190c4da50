#include "menus/LayoutPlacement.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace LayoutPlacement
{

namespace
{
/// The parent's rectangle, or the reference canvas before the first layout pass.
engine::Rect ParentRect(const engine::ui::Widget& control)
{
    if (const engine::ui::Widget* parent = control.ParentWidget())
        if (parent->GetRect().Width() > 0 && parent->GetRect().Height() > 0)
            return parent->GetRect();
    return {{0, 0}, kReferenceCanvas};
}

/// Where the control's centre lies on its canvas for layout position `position`.
glm::vec2 CanvasCentre(const engine::ui::Widget& control, glm::vec2 position)
{
    engine::Rect parent = ParentRect(control);
    return parent.min + position + control.anchorMin * (parent.Size() - kReferenceCanvas);
}

glm::vec2 VisibleSize(const engine::ui::Widget& control)
{
    if (const engine::ui::Canvas* canvas = control.GetCanvas())
        if (canvas->GetRect().Width() > 0 && canvas->GetRect().Height() > 0)
            return canvas->GetRect().Size();
    return kReferenceCanvas;
}
} // namespace

glm::vec2 PositionOf(const engine::ui::Widget& control)
{
    return control.anchorMin * kReferenceCanvas + control.anchoredPosition +
           control.sizeDelta * (glm::vec2(0.5f) - control.pivot);
}

void Place(engine::ui::Widget& control, glm::vec2 position)
{
    glm::vec2 centre = CanvasCentre(control, position);
    glm::vec2 half = control.sizeDelta * 0.5f;
    glm::vec2 visible = VisibleSize(control);
    for (int axis = 0; axis < 2; ++axis)
        centre[axis] = half[axis] * 2 >= visible[axis]
                           ? visible[axis] * 0.5f
                           : std::clamp(centre[axis], half[axis], visible[axis] - half[axis]);
    engine::Rect parent = ParentRect(control);
    control.anchoredPosition = centre - parent.min - control.anchorMin * parent.Size() -
                               control.sizeDelta * (glm::vec2(0.5f) - control.pivot);
}

glm::vec2 FromCanvas(const engine::ui::Widget& control, glm::vec2 canvasPoint)
{
    engine::Rect parent = ParentRect(control);
    return canvasPoint - parent.min - control.anchorMin * (parent.Size() - kReferenceCanvas);
}

} // namespace LayoutPlacement
