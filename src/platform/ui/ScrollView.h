#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace engine::ui
{

/// Shows a part of `content` through `viewport` (which clips it). Dragged by a finger or the
/// mouse, with inertia after release, or moved by the wheel; the content is held so that it
/// always covers the viewport (content smaller than the viewport sits at its top left). Moves
/// in real time, so it works while the game is paused.
class ScrollView : public Image, public DragHandler, public ScrollHandler
{
public:
    Ref<Widget> viewport;
    Ref<Widget> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of its speed that a release keeps after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 60;

    glm::vec2 Velocity() const { return m_Velocity; }
    bool Dragging() const { return m_Dragging; }
    /// Sets the content's position at once, held within the limits.
    void SetContentPosition(glm::vec2 anchoredPosition);

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// The content position nearest `p` at which the content covers the viewport.
    glm::vec2 Clamp(glm::vec2 p) const;

    bool m_Dragging = false;
    glm::vec2 m_StartPointer{0};
    glm::vec2 m_StartContent{0};
    glm::vec2 m_PreviousContent{0};
    glm::vec2 m_Velocity{0};
};

} // namespace engine::ui
