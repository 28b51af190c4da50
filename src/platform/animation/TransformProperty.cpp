/*
 * Splits an animated property's name into a child path, a transform channel and an axis.
 * "arm/hand/localPosition.x" gives the path "arm/hand", the position channel and axis 0, while a
 * name that matches no channel gives nothing and is left to the caller as a plain float.
 */
#include "platform/animation/TransformProperty.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace engine
{

std::optional<TransformProperty> TransformProperty::Parse(std::string_view name)
{
    // The last slash ends the path, so the path may itself hold slashes.
    const std::size_t slash = name.rfind('/');
    const std::string_view path =
        slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);

    static constexpr std::array<std::pair<std::string_view, TransformChannel>, 3> kChannels{{
        {"localPosition", TransformChannel::Position},
        {"localEulerAngles", TransformChannel::EulerAngles},
        {"localScale", TransformChannel::Scale},
    }};
    for (auto& [word, channel] : kChannels)
    {
        // A name shorter than the word is simply unequal here, and a match guarantees that the
        // substr below starts within the name.
        if (last.substr(0, word.size()) != word)
            continue;
        const std::string_view rest = last.substr(word.size());
        TransformProperty property{std::string(path), channel, 0};
        // Scale alone may omit the axis. "localScale" gets kAllAxes, while "localPosition" and
        // "localScale.xy" both reach the throw.
        if (rest.empty() && channel == TransformChannel::Scale)
            property.axis = kAllAxes;
        else if (rest == ".x")
            property.axis = 0;
        else if (rest == ".y")
            property.axis = 1;
        else if (rest == ".z")
            property.axis = 2;
        else if (rest.empty() || rest.front() == '.')
            throw Exception(fmt::format("The animated property '{}' needs an axis: .x, .y or .z.", name));
        else
            continue; // "localPositionOffset" and the like are plain floats
        return property;
    }
    return std::nullopt;
}

} // namespace engine
