#pragma once

#include "combatants/TouchControl.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine::ui
{
class CanvasGroup;
}

/// One on-screen touch button. A finger that goes down on it belongs to it until it is up, so
/// several buttons, the joystick and the look pad work at once. Besides the press state it
/// reports the finger's drag (the fire button also turns the view). Pointer positions are canvas
/// units with y up.
class FP_Button : public engine::ui::Image, public engine::ui::PointerHandler, public engine::ui::DragHandler
{
public:
    FP_Button();

    float defaultAlpha = 0.5f;
    float activeAlpha = 1;
    float disableAlpha = 0.25f;
    /// A press is accepted only when set; a drag is followed either way.
    bool Interactable = true;
    /// The button follows the finger while pressed.
    bool Dynamic = false;

    bool IsPressed() const { return m_IsPressed; }
    /// True from an accepted press to the end of that frame.
    bool OnPress() const;
    /// True in the frame of a release and in the next one.
    bool OnRelease() const;
    bool Toggle() const { return m_Toggle; }
    void SetToggle(bool value) { m_Toggle = value; }
    /// The finger's speed over the last frame, canvas units a second.
    glm::vec2 TouchInput() const { return m_Track.Velocity(); }
    /// The finger's movement over the last frame, canvas units.
    glm::vec2 MoveInput() const;

    void OnStart() override;
    void OnFrame() override;
    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnDrag(const engine::ui::PointerEvent& e) override;

private:
    bool m_IsPressed = false;
    bool m_Toggle = false;
    std::int64_t m_ClickFrame = -1;
    std::int64_t m_ReleaseFrame = -2;
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
    touch::Track m_Track;
    /// The finger in canvas units, y down, for a dynamic button.
    glm::vec2 m_Pointer{0};
    glm::vec2 m_DefaultPos{0};
};
