#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

#include <glm/glm.hpp>

namespace engine
{
class Transform;
}
namespace engine::ui
{
class CanvasGroup;
}

/// The joystick's opacity when idle and when held.
struct AlphaControll
{
    float idleAlpha = 0.5f;
    float pressedAlpha = 1;
};

/// The movement joystick: a round base whose knob (`stick`, a child widget) follows the finger
/// up to `dragRadius` canvas units from the centre and springs back when released.
class FP_Joystick : public engine::ui::Image,
                    public engine::ui::PointerHandler,
                    public engine::ui::DragHandler
{
public:
    FP_Joystick();

    engine::Ref<engine::ui::Widget> stick;
    /// Canvas units: the knob snaps home within it, and further out closes that share a second.
    float returnRate = 15;
    float dragRadius = 65;
    AlphaControll colorAlpha;
    engine::Event<FP_Joystick&, glm::vec2> OnStartJoystickMovement;
    engine::Event<FP_Joystick&, glm::vec2> OnJoystickMovement;
    engine::Event<FP_Joystick&> OnEndJoystickMovement;

    /// The knob's place, y up: its offset over `dragRadius`, of length at most 1.
    glm::vec2 Coordinates() const;
    /// (x, 0, y) of the coordinates.
    glm::vec3 MoveInput() const;
    bool IsPressed() const { return m_Pressed; }
    /// Off hides the joystick and lets pointers through it.
    void Enable(bool enabled) { m_IsEnabled = enabled; }
    /// Turns `transform` toward the direction the knob points, on the ground plane.
    void Rotate(engine::Transform& transform, float speed) const;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnDrag(const engine::ui::PointerEvent& e) override;

private:
    glm::vec2 GetJoystickOffset(const engine::ui::PointerEvent& e);

    bool m_ReturnHandle = true;
    bool m_Pressed = false;
    bool m_IsEnabled = true;
    glm::vec2 m_StickOffset{0};
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
};
