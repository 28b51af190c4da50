#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;

/// What the player does this frame, readable by any script. Events queue up through `Push`
/// (from the window, a bot or a test) and are taken in at the start of each frame, in the
/// engine's Input phase. The state is static and is cleared when the engine that it was
/// installed into shuts down.
class Input
{
public:
    /// Takes in queued events at the start of each frame of `engine`, until it shuts down.
    /// Installing twice into the same engine does nothing.
    static void Install(Engine& engine);

    static void Push(const InputEvent& event);
    /// Takes in the queued events now; the Input phase calls this.
    static void Process();
    /// The events taken in this frame, in order (for pointer routing).
    static const std::vector<InputEvent>& FrameEvents();

    // Keyboard.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKey();
    /// Text typed this frame (UTF-8).
    static const std::string& InputString();

    // Mouse.
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    /// Pixels, origin top left, y down.
    static glm::vec2 MousePosition();
    /// Relative motion this frame in pixels, y down.
    static glm::vec2 MouseDelta();
    /// Wheel steps this frame; y is positive away from the user.
    static glm::vec2 MouseScrollDelta();

    // Touch.
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool IsTouchScreenPresent();
    static void SetTouchScreenPresent(bool present);

    /// "Horizontal" (A/D, Left/Right), "Vertical" (S/W, Down/Up), both -1..1 and eased in and
    /// out at 3 units a second; "Mouse X" and "Mouse Y" (0.1 per pixel of motion, y up). An
    /// unknown name is an error.
    static float GetAxis(std::string_view name);
    /// As GetAxis without easing: -1, 0 or 1 for the key axes.
    static float GetAxisRaw(std::string_view name);

    // Cursor requests; the window applies them.
    static void SetCursorLocked(bool locked);
    static bool CursorLocked();
    static void SetCursorVisible(bool visible);
    static bool CursorVisible();

    static bool HasFocus();
    /// The drawable size from the last Resize event (zero before any).
    static glm::vec2 ScreenSize();

    /// Clears all state and the queue (the engine's shutdown does this).
    static void Reset();
};

} // namespace engine
