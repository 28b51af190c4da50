#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/Widget.h"

#include <string>

namespace engine
{
class Font;
}

namespace engine::ui
{

/// Text in its rectangle: wraps at the rectangle's width, knows colour tags and `\n`, aligns
/// left/centre/right × top/middle/bottom, and can shrink to fit. Glyphs are rasterised at the
/// size in pixels that the canvas scale gives, so they stay crisp on any screen. Lets pointers
/// through by default.
class Text : public Widget
{
public:
    std::string text;
    /// Null: the body face.
    Font* font = nullptr;
    /// In canvas units.
    float fontSize = 32;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    /// Shrinks down to `minFontSize` until the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 10;

    /// The text laid out for the rectangle at the current canvas scale, in pixels.
    const TextLayout& Layout();
    /// The font size (canvas units) drawn after best fit.
    float FittedFontSize();
    /// Measures at `width` canvas units (infinite: no wrapping), in canvas units.
    glm::vec2 PreferredSize(float width) const override;
    void Draw(DrawContext& ctx) override;

    Font& ResolvedFont() const;

private:
    TextLayout LayoutAt(float size, float width, glm::vec2 box, float scale) const;
    float Scale() const;

    struct CacheKey
    {
        std::string text;
        float size = 0, scale = 0, spacing = 0, minSize = 0;
        glm::vec2 box{0};
        Font* font = nullptr;
        int flags = 0;
        Color color;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey KeyFor(glm::vec2 box, float scale) const;

    CacheKey m_Key;
    TextLayout m_Layout;
    // Layout asks for the preferred size more than once a pass; the last answer is kept.
    mutable CacheKey m_PreferredKey;
    mutable glm::vec2 m_Preferred{0};
    float m_FittedSize = 0;
};

} // namespace engine::ui
