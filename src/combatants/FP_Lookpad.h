#pragma once

#include "combatants/TouchControl.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Widget.h"

#include <glm/vec2.hpp>

namespace engine::ui
{
class CanvasGroup;
}

/// The area that turns the view: an invisible widget that follows the finger that went down on
/// it. Positions are canvas units with y up.
class FP_Lookpad : public engine::ui::Widget,
                   public engine::ui::PointerHandler,
                   public engine::ui::DragHandler
{
public:
    FP_Lookpad() { raycastTarget = true; }

    /// The finger's movement over the last frame, canvas units.
    glm::vec2 LookInput() const;
    bool IsPressed() const { return m_IsPressed; }
    glm::vec2 TouchInput() const { return m_Track.Velocity(); }

    void OnStart() override;
    void OnFrame() override;
    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnDrag(const engine::ui::PointerEvent& e) override;
    /// A finger lifted without dragging releases the pad too; otherwise a tap would leave it
    /// held for good.
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnEndDrag(const engine::ui::PointerEvent& e) override;

private:
    void Release();

    touch::Track m_Track;
    bool m_IsPressed = false;
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
};
