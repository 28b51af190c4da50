/*
 * Converts colours between text, floats and packed bytes, and blends them.
 */
#include "platform/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::uint8_t Byte(float v)
{
    // Clamps before scaling, so out-of-range channels cannot wrap, and rounds: 0.5 gives 127.5 and
    // so 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

std::optional<Color> Color::Parse(std::string_view hex)
{
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    // Alpha stays 1 when the text has six digits only.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i + 1 < hex.size(); i += 2, ++k)
    {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // The digits "80" make 8 * 16 + 0 = 128, or about 0.502.
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint32_t Color::Packed() const
{
    // Opaque red packs to 0xFF0000FF: alpha in the highest byte, red in the lowest.
    return static_cast<std::uint32_t>(Byte(r)) | static_cast<std::uint32_t>(Byte(g)) << 8 |
           static_cast<std::uint32_t>(Byte(b)) << 16 | static_cast<std::uint32_t>(Byte(a)) << 24;
}

Color Lerp(const Color& a, const Color& b, float t)
{
    // Values of t outside 0..1 return an end colour instead of going beyond it.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine
