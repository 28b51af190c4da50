#pragma once

#include "platform/core/Component.h"

#include <limits>

namespace engine
{

/// A soft dark disc on the ground under a character, drawn at the quality levels without a
/// shadow map. The disc lies `height` above the object's position (its feet) and shrinks and
/// fades as the object rises above `groundHeight`.
class BlobShadow : public Component
{
public:
    float radius = 0.5f;
    float opacity = 0.7f;
    /// World height of the ground under the object; the object's own height when NaN.
    float groundHeight = std::numeric_limits<float>::quiet_NaN();
    float height = 0.02f;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
