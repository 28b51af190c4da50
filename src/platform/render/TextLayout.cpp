/*
 * Turns UTF-8 text with optional colour tags into positioned glyph quads, measured in pixels.
 * Parsing flattens the text into one coloured code point per element, so later steps work on plain
 * indices and a tag in the middle of a word affects neither kerning nor wrapping. Layout then cuts
 * that array into line ranges, measures each range and finally aligns and places it. Measuring has
 * to finish first, because alignment falls back on the widest line and the total height when the
 * box has a zero side.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
struct Char
{
    char32_t cp;
    Color color;
};

/// Decodes one UTF-8 sequence at `i`; malformed bytes read as U+FFFD.
char32_t Decode(std::string_view s, std::size_t& i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80)
        return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    // `i` is already past the lead byte, so this check keeps the loop below inside the string. A
    // stray continuation byte or a cut-off sequence uses up just that one byte.
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size())
        return U'\uFFFD';
    // Keeps the payload bits of the lead byte: E2 82 AC has two extra bytes, so E2 & 0F gives 2,
    // and the loop builds 0x82, then U+20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k)
    {
        unsigned char b = byte(i);
        // The offending byte is not consumed, so it is decoded afresh next time: C3 41 reads as
        // U+FFFD, then "A".
        if ((b & 0xC0) != 0x80)
            return U'\uFFFD';
        cp = cp << 6 | (b & 0x3F);
        ++i;
    }
    return cp;
}

// A colour tag that is unclosed or does not parse falls through to `Decode` and shows as ordinary
// text. Carriage returns are dropped, so CR LF makes a single break.
std::vector<Char> Parse(std::string_view text, bool richText, Color base)
{
    std::vector<Char> out;
    std::vector<Color> colors{base};
    std::size_t i = 0;
    while (i < text.size())
    {
        if (richText && text[i] == '<')
        {
            std::string_view rest = text.substr(i);
            if (rest.starts_with("</color>"))
            {
                // The base colour stays at the bottom, so `colors.back()` is valid even after a
                // surplus closing tag, which is still swallowed.
                if (colors.size() > 1)
                    colors.pop_back();
                i += 8;
                continue;
            }
            if (rest.starts_with("<color="))
            {
                auto close = rest.find('>');
                if (close != std::string_view::npos)
                    if (auto c = Color::Parse(rest.substr(7, close - 7)))
                    {
                        // A tag's alpha multiplies the text's own.
                        colors.push_back(c->WithAlpha(c->a * base.a));
                        i += close + 1;
                        continue;
                    }
            }
        }
        char32_t cp = Decode(text, i);
        if (cp == U'\r')
            continue;
        out.push_back({cp, colors.back()});
    }
    return out;
}

bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
} // namespace

std::u32string StripTags(std::string_view text, bool richText)
{
    std::u32string s;
    for (auto& c : Parse(text, richText, Color::White()))
        s.push_back(c.cp);
    return s;
}

TextLayout LayoutText(Font& font, std::string_view text, const TextSettings& settings)
{
    TextLayout layout;
    layout.font = &font;
    const int px = settings.pixelSize;
    FontMetrics metrics = font.Metrics(px);
    const float lineStep = std::round(metrics.lineHeight * settings.lineSpacing);
    std::vector<Char> chars = Parse(text, settings.richText, settings.color);

    // Advance including kerning with the previous character, except at the start of a line, where
    // the neighbour sits on another line.
    auto advance = [&](std::size_t i, std::size_t lineStart)
    {
        const Glyph& g = font.GetGlyph(chars[i].cp, px);
        float a = g.advance;
        if (i > lineStart)
            a += font.Kerning(font.GetGlyph(chars[i - 1].cp, px), g, px);
        return a;
    };

    // Break into lines: [start, end) ranges of `chars`.
    struct Line
    {
        std::size_t start, end;
        float width;
    };
    std::vector<Line> lines;
    std::size_t pos = 0;
    const float wrap = settings.wrapWidth;
    // `<=` lets empty text, or text ending in a line break, still produce a final empty line.
    while (pos <= chars.size())
    {
        std::size_t i = pos;
        float x = 0;
        std::size_t lastSpace = std::string::npos;
        bool broke = false;
        for (; i < chars.size() && chars[i].cp != U'\n'; ++i)
        {
            float a = advance(i, pos);
            if (IsSpace(chars[i].cp))
                lastSpace = i;
            else if (wrap > 0 && x + a > wrap + 0.01f && i > pos)
            {
                // Break at the last space; a word wider than the line breaks at any character.
                std::size_t end = lastSpace != std::string::npos && lastSpace > pos ? lastSpace : i;
                std::size_t next = end;
                while (next < chars.size() && IsSpace(chars[next].cp))
                    ++next;
                while (end > pos && IsSpace(chars[end - 1].cp))
                    --end; // a run of spaces at the break goes with it
                lines.push_back({pos, end, 0});
                pos = next;
                broke = true;
                break;
            }
            x += a;
        }
        if (broke)
            continue;
        lines.push_back({pos, i, 0});
        if (i >= chars.size())
            break;
        pos = i + 1; // past the line break
    }

    // Place the glyphs.
    float top = 0;
    for (auto& line : lines)
    {
        std::size_t end = line.end;
        // Trims for measuring only; `line.end` stays, so trailing spaces remain in `lines`.
        while (end > line.start && IsSpace(chars[end - 1].cp))
            --end;
        float w = 0;
        for (std::size_t i = line.start; i < end; ++i)
            w += advance(i, line.start);
        line.width = w;
    }
    float widest = 0;
    for (auto& line : lines)
        widest = std::max(widest, line.width);
    float height = lines.empty() ? 0
                                 : lineStep * static_cast<float>(lines.size() - 1) +
                                       (metrics.ascender - metrics.descender);
    layout.size = {widest, height};

    // Text larger than its box gets a negative offset and spills out rather than being clipped.
    float boxW = settings.box.x > 0 ? settings.box.x : widest;
    float boxH = settings.box.y > 0 ? settings.box.y : height;
    if (settings.vertical == VerticalAlign::Middle)
        top = std::round((boxH - height) * 0.5f);
    else if (settings.vertical == VerticalAlign::Bottom)
        top = std::round(boxH - height);
    layout.origin = {0, top};

    for (std::size_t l = 0; l < lines.size(); ++l)
    {
        const Line& line = lines[l];
        float x = 0;
        if (settings.horizontal == HorizontalAlign::Center)
            x = std::round((boxW - line.width) * 0.5f);
        else if (settings.horizontal == HorizontalAlign::Right)
            x = std::round(boxW - line.width);
        // The first line seeds the minimum, as the initial 0 would otherwise beat any positive
        // start.
        layout.origin.x = l == 0 ? x : std::min(layout.origin.x, x);
        float baseline = std::round(top + metrics.ascender + lineStep * static_cast<float>(l));
        std::u32string visible;
        float pen = x;
        for (std::size_t i = line.start; i < line.end; ++i)
        {
            const Glyph& g = font.GetGlyph(chars[i].cp, px);
            // Must match the kerning in `advance`, or the quads would drift from the measured
            // width.
            if (i > line.start)
                pen += font.Kerning(font.GetGlyph(chars[i - 1].cp, px), g, px);
            visible.push_back(chars[i].cp);
            if (g.page >= 0)
            {
                // Only the quad is snapped to whole pixels; `pen` keeps its fraction so rounding
                // errors do not add up along the line.
                glm::vec2 at{std::round(pen) + g.offset.x, baseline + g.offset.y};
                layout.glyphs.push_back({at, at + g.size, g.uv0, g.uv1, g.page, chars[i].color});
            }
            pen += g.advance;
        }
        layout.lineWidths.push_back(line.width);
        layout.lines.push_back(std::move(visible));
    }
    return layout;
}

} // namespace engine
