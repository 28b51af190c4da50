#include "platform/ui/Button.h"

namespace engine::ui
{

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        onClick.Invoke();
}

} // namespace engine::ui
