/*
 * Records pointer events as a list of pressing pointer ids and a hover flag, from which DrawColor
 * works out the control's colour anew at each call.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace engine::ui
{

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    m_Hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    m_Hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent& e)
{
    // Ids are kept singly, so with two fingers down the control stays pressed until both are up.
    if (std::find(m_Pressing.begin(), m_Pressing.end(), e.pointerId) == m_Pressing.end())
        m_Pressing.push_back(e.pointerId);
}

void Selectable::OnPointerUp(const PointerEvent& e)
{
    std::erase(m_Pressing, e.pointerId);
}

void Selectable::OnDisable()
{
    m_Pressing.clear();
    m_Hovered = false;
}

Color Selectable::DrawColor() const
{
    // The order sets the priority: disabled outranks pressed, and pressed outranks hover.
    Color state = !IsInteractable() ? colors.disabled
                  : IsPressed()     ? colors.pressed
                  : m_Hovered       ? colors.hover
                                    : colors.normal;
    return swapColors ? state : color * state;
}

} // namespace engine::ui
