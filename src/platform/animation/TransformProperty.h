#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

enum class TransformChannel
{
    Position,
    EulerAngles,
    Scale,
};

/// A property name that drives a transform: "[path/]localPosition.x", "localEulerAngles.y",
/// "localScale.z", or "localScale" for all three axes at once. The path names children from
/// the animator's object down, separated by '/'; empty for the object itself.
struct TransformProperty
{
    /// Axis 0, 1 or 2, or `kAllAxes`.
    static constexpr int kAllAxes = 3;

    std::string path;
    TransformChannel channel = TransformChannel::Position;
    int axis = 0;

    /// The transform property that `name` names, or nothing for a plain float property.
    /// Throws for a transform channel without a valid axis ("localPosition", "localScale.w").
    static std::optional<TransformProperty> Parse(std::string_view name);
};

} // namespace engine
