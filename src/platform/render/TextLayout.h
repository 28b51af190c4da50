#pragma once

#include "platform/core/Color.h"

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace engine
{

class Font;

enum class HorizontalAlign
{
    Left,
    Center,
    Right
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom
};

struct TextSettings
{
    int pixelSize = 16;
    /// Lines wrap at this width in pixels; 0 never wraps (only `\n` breaks).
    float wrapWidth = 0;
    /// The box that alignment places the text in, in pixels; a zero side aligns to the text.
    glm::vec2 box{0};
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    /// Reads `<color=#RRGGBB>` … `</color>` (and #RRGGBBAA) as colour changes.
    bool richText = true;
    float lineSpacing = 1.0f;
    Color color = Color::White();
};

/// A glyph quad placed relative to the box's top left, in pixels.
struct PlacedGlyph
{
    glm::vec2 min{0}, max{0};
    glm::vec2 uv0{0}, uv1{0};
    int page = 0;
    Color color;
};

/// Text broken into lines and placed. Made without a drawing context, so layout and tests can
/// measure text anywhere.
struct TextLayout
{
    std::vector<PlacedGlyph> glyphs;
    /// Width of each line without its trailing spaces, in pixels.
    std::vector<float> lineWidths;
    /// Widest line and the height of all lines, in pixels.
    glm::vec2 size{0};
    /// Where the block starts inside the box.
    glm::vec2 origin{0};
    /// The visible characters of each line, for tests and measurement.
    std::vector<std::u32string> lines;
    const Font* font = nullptr;
};

TextLayout LayoutText(Font& font, std::string_view text, const TextSettings& settings);

/// Text without its colour tags (when rich text is on), as UTF-32.
std::u32string StripTags(std::string_view text, bool richText = true);

} // namespace engine
