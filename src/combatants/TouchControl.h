#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>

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

/// A finger's movement as the frame sees it: brought up to date once a frame, by the control's
/// own frame step or by the first reader that comes before it, so that every reader of a frame
/// sees that frame's movement whatever the order of the frame steps.
class Track
{
public:
    void Press(glm::vec2 position) { m_Prev = m_Drag = position; }
    void Drag(glm::vec2 position) { m_Drag = position; }
    /// A release: no speed until the finger moves again.
    void Stop() { m_Speed = glm::vec2(0); }
    /// Canvas units a second over the frame.
    glm::vec2 Velocity() const
    {
        Refresh();
        return m_Speed;
    }
    void Refresh() const
    {
        std::int64_t frame = engine::Time::FrameCount();
        if (frame == m_Frame)
            return;
        m_Frame = frame;
        m_Speed = Speed(m_Drag - m_Prev, engine::Time::DeltaTime());
        m_Prev = m_Drag;
    }

private:
    glm::vec2 m_Drag{0};
    mutable glm::vec2 m_Prev{0};
    mutable glm::vec2 m_Speed{0};
    mutable std::int64_t m_Frame = -1;
};

} // namespace touch
