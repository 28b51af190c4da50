#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui
{

/// Raises `onClick` when a pointer goes down and up on it while it is interactable.
class Button : public Selectable
{
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

} // namespace engine::ui
