#pragma once

#include "platform/input/Key.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace engine
{

/// One thing that happened at the keyboard, mouse, touch screen or window. The window makes
/// them from the system's events; bots and tests push their own. Positions are in pixels of the
/// drawable surface, origin top left, y down.
struct InputEvent
{
    enum class Type
    {
        KeyDown,
        KeyUp,
        Text,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        FingerDown,
        FingerMove,
        FingerUp,
        Focus,
        Resize
    };

    Type type = Type::KeyDown;
    Key key = Key::None;
    bool repeat = false;
    /// UTF-8 text typed (Text).
    std::string text;
    MouseButton button = MouseButton::Left;
    /// Pointer or finger position; for Resize, the new drawable size.
    glm::vec2 position{0};
    /// Relative motion of the mouse (MouseMove) or finger (FingerMove), in pixels.
    glm::vec2 delta{0};
    /// Wheel steps, x to the right, y away from the user.
    glm::vec2 wheel{0};
    std::int64_t fingerId = 0;
    /// Focus gained (true) or lost (false).
    bool focused = true;

    static InputEvent KeyDown(Key key) { return {.type = Type::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.type = Type::KeyUp, .key = key}; }
    static InputEvent MouseMove(glm::vec2 position, glm::vec2 delta)
    {
        return {.type = Type::MouseMove, .position = position, .delta = delta};
    }
    static InputEvent MouseDown(glm::vec2 position, MouseButton button = MouseButton::Left)
    {
        return {.type = Type::MouseDown, .button = button, .position = position};
    }
    static InputEvent MouseUp(glm::vec2 position, MouseButton button = MouseButton::Left)
    {
        return {.type = Type::MouseUp, .button = button, .position = position};
    }
    static InputEvent Wheel(glm::vec2 steps) { return {.type = Type::Wheel, .wheel = steps}; }
    static InputEvent FingerDown(std::int64_t id, glm::vec2 position)
    {
        return {.type = Type::FingerDown, .position = position, .fingerId = id};
    }
    /// A finger move; `delta` is worked out from the finger's last position when left zero.
    static InputEvent FingerMove(std::int64_t id, glm::vec2 position, glm::vec2 delta = {0, 0})
    {
        return {.type = Type::FingerMove, .position = position, .delta = delta, .fingerId = id};
    }
    static InputEvent FingerUp(std::int64_t id, glm::vec2 position)
    {
        return {.type = Type::FingerUp, .position = position, .fingerId = id};
    }
    static InputEvent Focus(bool focused) { return {.type = Type::Focus, .focused = focused}; }
    static InputEvent Resize(glm::vec2 size) { return {.type = Type::Resize, .position = size}; }
    static InputEvent TextInput(std::string text) { return {.type = Type::Text, .text = std::move(text)}; }
};

} // namespace engine
