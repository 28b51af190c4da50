#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

/// One finger on the screen as this frame sees it. Positions in pixels, y down.
struct Touch
{
    std::int64_t fingerId = 0;
    glm::vec2 position{0};
    /// Movement since the previous frame, in pixels.
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
