#pragma once

#include "platform/core/Component.h"

namespace engine::ui
{

/// Fades and switches off a whole subtree: its alpha multiplies everything drawn below it,
/// `interactable` off disables the controls below it, and `blocksRaycasts` off lets pointers
/// pass through the subtree to whatever lies beneath.
class CanvasGroup : public Component
{
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Whether every enabled group from `object` up lets its controls work.
    static bool AllowsInteraction(const GameObject& object);
};

} // namespace engine::ui
