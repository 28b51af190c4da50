/*
 * Lays text out in pixels and converts to and from canvas units by the canvas scale. LayoutAt is
 * the shared step: PreferredSize uses it to measure with an empty box, Layout to fit the widget's
 * rectangle. Layout keeps its result under a key of its inputs, so Draw and FittedFontSize can
 * call it again at little cost.
 */
#include "platform/ui/Text.h"

#include "platform/render/Font.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"

#include <cmath>
#include <limits>

namespace engine::ui
{

Font& Text::ResolvedFont() const
{
    return font ? *font : Fonts::Body();
}

float Text::Scale() const
{
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

TextLayout Text::LayoutAt(float size, float width, glm::vec2 box, float scale) const
{
    TextSettings s;
    s.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    // Zero stands for no wrapping, so a real width is held at 1 or more; otherwise a collapsed
    // rectangle would switch wrapping off.
    s.wrapWidth = wrap && std::isfinite(width) ? std::max(1.0f, width * scale) : 0;
    s.box = box * scale;
    s.horizontal = horizontal;
    s.vertical = vertical;
    s.richText = richText;
    s.color = color;
    return LayoutText(ResolvedFont(), text, s);
}

glm::vec2 Text::PreferredSize(float width) const
{
    float scale = Scale();
    TextLayout layout = LayoutAt(fontSize, width, {0, 0}, scale);
    // Whole pixels up, so that text given exactly this width does not wrap.
    return glm::ceil(layout.size) / scale;
}

const TextLayout& Text::Layout()
{
    float scale = Scale();
    glm::vec2 box = GetRect().Size();
    // In the flags, horizontal has bits 4 and 5 and vertical starts at 6, so a horizontal value
    // above 3 would collide with it.
    CacheKey key{text,
                 fontSize,
                 scale,
                 lineSpacing,
                 minFontSize,
                 box,
                 &ResolvedFont(),
                 (wrap ? 1 : 0) | (richText ? 2 : 0) | (bestFit ? 4 : 0) | static_cast<int>(horizontal) << 4 |
                     static_cast<int>(vertical) << 6,
                 color};
    if (key == m_Key && m_Layout.font)
        return m_Layout;
    m_Key = key;
    float size = fontSize;
    m_Layout = LayoutAt(size, box.x, box, scale);
    if (bestFit)
    {
        // Down one pixel at a time until it fits (or the floor is reached).
        glm::vec2 limit = box * scale + 0.5f;
        // One pixel in canvas units: 0.5 at scale 2.
        float step = 1.0f / scale;
        while ((m_Layout.size.x > limit.x || m_Layout.size.y > limit.y) && size - step >= minFontSize)
        {
            size -= step;
            m_Layout = LayoutAt(size, box.x, box, scale);
        }
    }
    m_FittedSize = size;
    return m_Layout;
}

float Text::FittedFontSize()
{
    Layout();
    return m_FittedSize;
}

void Text::Draw(DrawContext& ctx)
{
    if (text.empty())
        return;
    const TextLayout& layout = Layout();
    ctx.renderer.DrawText(layout, glm::round(GetRect().min * ctx.scale), ctx.alpha);
}

} // namespace engine::ui
