#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine
{
class GameObject;
}

namespace engine::ui
{

class Canvas;

/// The pointer id of the mouse; each finger uses its own id.
inline constexpr std::int64_t kMousePointerId = -1;

/// What a control is told about a pointer. Screen positions are pixels, y down; canvas
/// positions are in the units of the canvas that the pointer went down on (or is over).
struct PointerEvent
{
    std::int64_t pointerId = kMousePointerId;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    glm::vec2 canvasPosition{0};
    glm::vec2 canvasDelta{0};
    glm::vec2 canvasPressPosition{0};
    /// Wheel steps (OnScroll), y positive away from the user.
    glm::vec2 scrollDelta{0};
    Canvas* canvas = nullptr;
    /// The object the pointer went down on (its raycast target), if any.
    GameObject* pressed = nullptr;
    bool dragging = false;
};

/// Pointer steps for a widget or a script on a raycast target or its parents. The first
/// object up the hierarchy with a handler takes a pointer's press, and keeps it until the
/// pointer is up, wherever the pointer goes.
class PointerHandler
{
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Up over the same handler that took the press.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Drag steps; the first object up from the press with a drag handler takes the drag once the
/// pointer has moved past the threshold. When that is not the press handler, the press ends
/// there (it is told up, and no click follows).
class DragHandler
{
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The mouse wheel over the object or its children.
class ScrollHandler
{
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

} // namespace engine::ui
