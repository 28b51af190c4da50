/*
 * Turns edge offsets, insets and single-point anchoring into the stored layout fields, and finds
 * the canvas and parent widget through the owning object. The setters leave m_Rect alone, so
 * ScreenRect keeps scaling the last placed rectangle.
 */
#include "platform/ui/Widget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine::ui
{

void Widget::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax)
{
    sizeDelta = offsetMax - offsetMin;
    // Inverts OffsetMin: offsets (10,10) and (110,60) with pivot 0.5 give size (100,50) and
    // position (60,35).
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

void Widget::Fill(float inset)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets(glm::vec2(inset), glm::vec2(-inset));
}

void Widget::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size)
{
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Rect Widget::ScreenRect() const
{
    Canvas* canvas = GetCanvas();
    return m_Rect.Scaled(canvas ? canvas->ScaleFactor() : 1.0f);
}

Canvas* Widget::GetCanvas() const
{
    return Owner().GetComponentInParent<Canvas>();
}

Widget* Widget::ParentWidget() const
{
    Transform* parent = Owner().GetTransform().Parent();
    return parent ? parent->Owner().GetComponent<Widget>() : nullptr;
}

glm::vec2 Widget::PreferredSize(float) const
{
    return sizeDelta;
}

} // namespace engine::ui
