#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvent.h"

#include <glm/vec2.hpp>

/// What the touch controls share.
namespace touch
{

/// A pointer's canvas position with y up, the way movement and looking read it.
inline glm::vec2 UpPositive(const engine::ui::PointerEvent& e)
{
    return {e.canvasPosition.x, -e.canvasPosition.y};
}

/// The canvas group of the control's object, added when the scene gave it none.
inline engine::ui::CanvasGroup& GroupOf(engine::GameObject& object)
{
    if (auto* group = object.GetComponent<engine::ui::CanvasGroup>())
        return *group;
    return object.AddComponent<engine::ui::CanvasGroup>();
}

/// Movement over a frame as a speed; no frame time gives no speed (not a division by zero).
inline glm::vec2 Speed(glm::vec2 moved, float deltaTime)
{
    return deltaTime > 0 ? moved / deltaTime : glm::vec2(0);
}

} // namespace touch
