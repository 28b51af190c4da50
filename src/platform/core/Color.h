#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine
{

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1)
    {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
    /// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    /// Channels as bytes, red in the lowest byte.
    std::uint32_t Packed() const;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// Straight interpolation, `t` clamped to 0..1.
Color Lerp(const Color& a, const Color& b, float t);

} // namespace engine
