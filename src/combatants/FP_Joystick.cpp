/*
 * Turns a finger's position into a direction by way of the knob: pointer events place it, and
 * Coordinates reads it back from its anchored position. Since that position is the only source,
 * the output fades out with the knob after release instead of stopping at once. OnPhysicsStep
 * brings the knob home and applies the opacity and the enabled state.
 */
#include "combatants/FP_Joystick.h"

#include "combatants/TouchControl.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Style.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace style = engine::ui::style;

FP_Joystick::FP_Joystick()
{
    color = style::kPanel;
    borderColor = style::kOutline;
    borderWidth = style::kBorderWidth;
    sizeDelta = glm::vec2(style::kTouchTarget * 2.5f);
    cornerRadius = sizeDelta.x * 0.5f;
}

void FP_Joystick::OnStart()
{
    m_CanvasGroup = &touch::GroupOf(Owner());
    m_ReturnHandle = true;
    sizeDelta = glm::max(sizeDelta, glm::vec2(style::kTouchTarget));
    pivot = glm::vec2(0.5f);
    if (stick)
    {
        // The knob sits on the base's centre, so its anchored position is its offset.
        stick->GetTransform().SetParent(&GetTransform(), false);
        stick->anchorMin = stick->anchorMax = stick->pivot = glm::vec2(0.5f);
    }
}

glm::vec2 FP_Joystick::GetJoystickOffset(const engine::ui::PointerEvent& e)
{
    if (!stick)
        return glm::vec2(0);
    glm::vec2 offset = e.canvasPosition - GetRect().Center();
    float length = glm::length(offset);
    // Shortens the offset but keeps its direction: at radius 65 a finger at (120, 50), 130 away,
    // puts the knob at (60, 25).
    if (length > dragRadius)
        offset *= dragRadius / length;
    stick->anchoredPosition = offset;
    return offset;
}

glm::vec2 FP_Joystick::Coordinates() const
{
    if (!stick || dragRadius <= 0)
        return glm::vec2(0);
    glm::vec2 p = stick->anchoredPosition;
    // Canvas y runs downward, so a knob at (0, -65) reads as (0, 1), full ahead. At the rim the
    // offset is divided by its own length, which keeps the result at length 1.
    glm::vec2 up(p.x, -p.y);
    float length = glm::length(up);
    if (length >= dragRadius)
        return up / length;
    return up / dragRadius;
}

glm::vec3 FP_Joystick::MoveInput() const
{
    glm::vec2 c = Coordinates();
    return {c.x, 0, c.y};
}

void FP_Joystick::OnPointerDown(const engine::ui::PointerEvent& e)
{
    // Stops the return first, or the physics step would pull the knob from under the finger.
    m_ReturnHandle = false;
    m_Pressed = true;
    m_StickOffset = GetJoystickOffset(e);
    if (OnStartJoystickMovement.ListenerCount() > 0)
        OnStartJoystickMovement.Invoke(*this, Coordinates());
}

void FP_Joystick::OnDrag(const engine::ui::PointerEvent& e)
{
    m_StickOffset = GetJoystickOffset(e);
    OnJoystickMovement.Invoke(*this, Coordinates());
}

void FP_Joystick::OnPointerUp(const engine::ui::PointerEvent&)
{
    m_ReturnHandle = true;
    m_Pressed = false;
    if (OnEndJoystickMovement.ListenerCount() > 0)
        OnEndJoystickMovement.Invoke(*this);
}

void FP_Joystick::OnPhysicsStep()
{
    if (m_ReturnHandle && stick)
    {
        glm::vec2 p = stick->anchoredPosition;
        // A shrinking share alone would not reach the centre. At rate 15 and 0.02 s steps each one
        // removes 30%: 65, 45.5, 31.85 and so on, until within 15 the knob snaps to zero.
        if (glm::length(p) <= returnRate)
            stick->anchoredPosition = glm::vec2(0);
        else
            stick->anchoredPosition = p - p * returnRate * engine::Time::DeltaTime();
    }
    if (!m_CanvasGroup)
        return;
    // Enable only sets the flag; it shows from the next physics step.
    m_CanvasGroup->alpha = m_IsEnabled ? (m_Pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha) : 0.0f;
    m_CanvasGroup->blocksRaycasts = m_IsEnabled;
    m_CanvasGroup->interactable = m_IsEnabled;
}

void FP_Joystick::Rotate(engine::Transform& transform, float speed) const
{
    glm::vec2 c = Coordinates();
    // A centred knob has no direction: atan2(0, 0) gives 0 and would turn the target toward +Z.
    if (c == glm::vec2(0))
        return;
    // Yaw toward (x, 0, y): +Z forward, turning toward +X.
    float yaw = glm::degrees(std::atan2(c.x, c.y));
    glm::quat target = engine::Transform::EulerToQuat({0, yaw, 0});
    // The clamp keeps a long frame from turning past the target.
    float t = glm::clamp(engine::Time::DeltaTime() * speed, 0.0f, 1.0f);
    transform.SetRotation(glm::slerp(transform.Rotation(), target, t));
}
