/*
 * Lays out text with the real body and display fonts and checks line breaks, colours, kerning,
 * alignment and fallback glyphs. Most expected sizes are measured with the same fonts during the
 * test instead of being written down as numbers, so they follow the font files. The wrapping cases
 * are the exception, since their expected lines also depend on how wide the letters are relative
 * to each other.
 */
#include "platform/render/TextLayout.h"
#include "platform/core/Errors.h"
#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{
// Shared by the measuring and wrapping helpers, because a width measured at one pixel size says
// nothing about wrapping at another.
constexpr int kPx = 32;

// Measures the text with no wrap width set, which gives the other tests their reference widths.
float Width(Font& font, std::string_view text)
{
    TextSettings s;
    s.pixelSize = kPx;
    return LayoutText(font, text, s).size.x;
}

TextLayout Wrapped(Font& font, std::string_view text, float width)
{
    TextSettings s;
    s.pixelSize = kPx;
    s.wrapWidth = width;
    return LayoutText(font, text, s);
}
} // namespace

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsWiderThanTheLine)
{
    Font& font = Fonts::Body();
    struct Case
    {
        const char* text;
        const char* fitsOnFirstLine; // the wrap width is this text's width plus half a pixel
        std::vector<std::u32string> lines;
    };
    // The breaks rest on the body face's proportions: in the third case "efgh" has to fit into the
    // width of "abcd" while "efghi" must not. Another face may need other expected lines.
    const Case cases[] = {
        {"one two three", "one two", {U"one two", U"three"}},
        {"one two   three", "one two", {U"one two", U"three"}}, // the spaces at the break go
        {"abcdefghij", "abcd", {U"abcd", U"efgh", U"ij"}},
        {"대한민국 만세 화이팅", "대한민국 만세", {U"대한민국 만세", U"화이팅"}},
        {"가나다라마바사", "가나다", {U"가나다", U"라마바", U"사"}}, // no spaces: any syllable
        {"첫 줄\n둘째 줄", "첫 줄 둘째 줄", {U"첫 줄", U"둘째 줄"}},
        {"end\n", "end", {U"end", U""}},
    };
    for (const auto& c : cases)
    {
        // The half pixel keeps rounding from pushing out text that fits exactly, and is too little
        // to let another letter in.
        float width = Width(font, c.fitsOnFirstLine) + 0.5f;
        TextLayout layout = Wrapped(font, c.text, width);
        EXPECT_EQ(layout.lines, c.lines) << c.text;
        // This also shows that spaces dropped at a break are not counted in the width of their
        // line.
        for (float w : layout.lineWidths)
            EXPECT_LE(w, width) << c.text;
    }
}

TEST(TextLayout, ColorTagsColourTheirGlyphsAndTakeNoRoom)
{
    Font& font = Fonts::Body();
    TextSettings s;
    s.pixelSize = kPx;
    s.color = Color::White().WithAlpha(0.5f);
    // Covers a tag inside a tag: a and b take the outer red, c the inner green, d the red again,
    // and e the colour from the settings.
    TextLayout layout = LayoutText(font, "<color=#FF0000>ab<color=#00FF0080>c</color>d</color>e", s);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(layout.glyphs[1].color, (Color{1, 0, 0, 0.5f}));
    // 0x80 is 128, so the expected alpha is 0.5 * 128 / 255, about 0.251. The six-digit red has no
    // alpha of its own and keeps the text's 0.5.
    EXPECT_NEAR(layout.glyphs[2].color.a, 0.5f * 128.0f / 255.0f, 1e-5f)
        << "the tag's alpha multiplies the text's";
    EXPECT_EQ(layout.glyphs[2].color.g, 1.0f);
    EXPECT_EQ(layout.glyphs[3].color, (Color{1, 0, 0, 0.5f})) << "closing the inner tag returns to the outer";
    EXPECT_EQ(layout.glyphs[4].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(layout.size.x, Width(font, "abcde"));

    // What is not a well-formed colour tag is text; with rich text off every tag is.
    EXPECT_EQ(StripTags("<color=#GG0000>x</color>"), U"<color=#GG0000>x");
    // Three digits do not make a colour here, so the tag stays as text. A closing tag is still
    // removed when its opening tag was malformed, as the case above shows.
    EXPECT_EQ(StripTags("<color=#123>x"), U"<color=#123>x");
    EXPECT_EQ(StripTags("a<b>c"), U"a<b>c");
    EXPECT_EQ(StripTags("<color=#112233>x</color>", false), U"<color=#112233>x</color>");
}

TEST(TextLayout, KernsPairsFromTheFontsTables)
{
    for (Font* font : {&Fonts::Body(), &Fonts::Display()})
    {
        const Glyph& a = font->GetGlyph(U'A', kPx);
        const Glyph& v = font->GetGlyph(U'V', kPx);
        // Without kerning the pair would be as wide as its two advances together.
        EXPECT_LT(Width(*font, "AV"), a.advance + v.advance) << font->Paths()[0];
    }
}

TEST(TextLayout, AlignsInItsBox)
{
    Font& font = Fonts::Body();
    TextSettings s;
    s.pixelSize = kPx;
    s.box = {400, 300};
    float w = Width(font, "Ready");
    FontMetrics m = font.Metrics(kPx);
    // The descender lies below the baseline and counts as negative, so subtracting it adds its
    // depth: 30 - (-8) = 38.
    float h = m.ascender - m.descender;
    struct Case
    {
        HorizontalAlign h;
        VerticalAlign v;
        glm::vec2 origin;
    };
    // Origins are compared exactly, so the expected values are rounded to whole pixels as well: a
    // width of 101 centres at 299 / 2 = 149.5, which rounds to 150.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {0, 0}},
        {HorizontalAlign::Center,
         VerticalAlign::Middle,
         {std::round((400 - w) / 2), std::round((300 - h) / 2)}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {std::round(400 - w), std::round(300 - h)}},
    };
    for (const auto& c : cases)
    {
        s.horizontal = c.h;
        s.vertical = c.v;
        TextLayout layout = LayoutText(font, "Ready", s);
        EXPECT_EQ(layout.origin, c.origin) << static_cast<int>(c.h);
        // The glyphs lie inside the box.
        for (const auto& g : layout.glyphs)
        {
            EXPECT_GE(g.min.x, 0);
            EXPECT_LE(g.max.x, 400);
            EXPECT_GE(g.min.y, 0);
            EXPECT_LE(g.max.y, 300);
        }
    }
}

TEST(TextLayout, DisplayFaceFallsBackToRealHangulSyllables)
{
    Font& display = Fonts::Display();
    // The reference is read again after more glyphs have been requested, so the test relies on the
    // font keeping its glyphs in place.
    const Glyph& latin = display.GetGlyph(U'A', 48);
    const Glyph& hangul = display.GetGlyph(U'한', 48);
    EXPECT_EQ(latin.face, 0);
    EXPECT_EQ(hangul.face, 1) << "the display face has no Hangul";
    // Stops here on a negative page, which would otherwise be used as an index below.
    ASSERT_GE(hangul.page, 0);
    // A drawn syllable covers a fair part of its box; a blank one covers none.
    const auto& pixels = display.Pages()[static_cast<std::size_t>(hangul.page)]->Pixels();
    // The uv corner is a fraction of the atlas page; multiplying by the page size gives the
    // glyph's first pixel.
    int x0 = static_cast<int>(hangul.uv0.x * GlyphAtlas::kSize),
        y0 = static_cast<int>(hangul.uv0.y * GlyphAtlas::kSize);
    int covered = 0;
    for (int y = 0; y < static_cast<int>(hangul.size.y); ++y)
        for (int x = 0; x < static_cast<int>(hangul.size.x); ++x)
            covered += pixels[static_cast<std::size_t>(y0 + y) * GlyphAtlas::kSize +
                              static_cast<std::size_t>(x0 + x)] > 128;
    // For a box of 40 by 45 pixels, more than 360 of the 1800 must be over half covered.
    EXPECT_GT(covered, static_cast<int>(hangul.size.x * hangul.size.y) / 5);

    // Glyphs are made at the size drawn, not scaled: twice the pixels, twice the glyph.
    const Glyph& big = display.GetGlyph(U'A', 96);
    // The tolerance leaves room for glyph boxes that end on whole pixels.
    EXPECT_NEAR(big.size.y / latin.size.y, 2.0f, 0.1f);
    EXPECT_FALSE(display.HasGlyph(U'\U0001F600'));
    EXPECT_EQ(display.GetGlyph(U'\U0001F600', 48).index, display.GetGlyph(U'?', 48).index) << "shown as '?'";
}

TEST(TextLayout, MissingFontFileNamesItsPackage)
{
    try
    {
        // A file name that should not exist makes the lookup fail even where the font package is
        // installed.
        Fonts::Find("BebasNeue-Missing.otf");
        FAIL() << "expected an exception";
    }
    catch (const Exception& e)
    {
        EXPECT_NE(std::string(e.what()).find("fonts-bebas-neue"), std::string::npos) << e.what();
    }
}
