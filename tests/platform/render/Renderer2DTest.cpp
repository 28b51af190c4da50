/*
 * Draws known shapes and text with the 2D renderer into the fixture's target, then reads the
 * pixels back and compares chosen points with the expected colours. Each shape has its own area of
 * the target, so a failed point leads to one drawing call. Every picture follows the same order:
 * Begin, Clear, the drawing calls, End, and only then ReadPixels.
 */
#include "GlFixture.h"

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

using namespace engine;

TEST_F(GlTest, ShapesClipsTexturesAndPngsDrawWhereTheyShould)
{
    Renderer2D& r = *m_Renderer;
    r.Begin({}, m_Target.get());
    r.Clear(Color::Black());
    r.DrawRect({{10, 10}, {110, 60}}, Color::Rgb(0xFF0000));
    // The height of 101 is odd so that one row lies exactly in the middle: row 50 has its centre
    // at 50.5, half of 101, which gives 127.5 of 255.
    r.DrawVerticalGradient({{200, 0}, {210, 101}}, Color::Rgb(0x000000), Color::Rgb(0xFFFFFF));
    r.DrawRoundedRect({{300, 100}, {500, 200}}, 40, Color::Rgb(0x00FF00), 6, Color::Rgb(0x0000FF));
    // The clip covers a quarter of the rectangle drawn under it. Of the points checked later,
    // (640, 40) is inside both, (660, 40) is past the clip in x, and (660, 70) is past it in x and
    // y.
    r.PushClip({{600, 0}, {650, 50}});
    r.DrawRect({{600, 0}, {700, 100}}, Color::Rgb(0xFFFF00));
    r.PopClip();
    const std::uint8_t checker[16] = {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255};
    auto texture = Texture::FromPixels(2, 2, checker, false);
    // Two texels over 40 pixels make 20 pixels each, so x = 825 falls in the second column and y =
    // 25 in the second row.
    r.DrawTexture(*texture, {{800, 0}, {840, 40}});
    // Nine-slice: red corners, green edges, a blue middle, one texture pixel each, 8 times as large.
    std::vector<std::uint8_t> nine;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            // Counts the axes on which the pixel touches the border: (0, 0) gives 2, a corner; (1,
            // 0) gives 1, an edge; (1, 1) gives 0, the middle.
            int edges = (x != 1) + (y != 1);
            std::uint32_t rgb = edges == 2 ? 0xFF0000 : edges == 1 ? 0x00FF00 : 0x0000FF;
            nine.insert(nine.end(),
                        {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
                         static_cast<std::uint8_t>(rgb & 0xFF), 255});
        }
    auto sliced = Texture::FromPixels(3, 3, nine, false);
    // A border of one texel on each side, scaled by 8, fills x from 900 to 907. The middle
    // therefore begins at 908, and the check at 909 would fail if the corners stretched with the
    // rectangle.
    r.DrawNineSlice(*sliced, {{900, 100}, {1100, 160}}, glm::vec4(1), Color::White(), 8);
    r.End();
    auto px = r.ReadPixels();

    EXPECT_TRUE(Near(At(px, 10, 10), Color::Rgb(0xFF0000))) << ToString(At(px, 10, 10));
    EXPECT_TRUE(Near(At(px, 110, 60), Color::Black())) << "the far edges are exclusive";
    EXPECT_NEAR(At(px, 205, 50)[1], 127, 3) << "the gradient is half way at half height";
    EXPECT_TRUE(Near(At(px, 400, 150), Color::Rgb(0x00FF00))) << "fill";
    EXPECT_TRUE(Near(At(px, 400, 102), Color::Rgb(0x0000FF))) << "border";
    // The corner's arc has its centre at (340, 140) and a radius of 40. Pixel (301, 101) is about
    // 54 away from that centre, so it must keep the background.
    EXPECT_TRUE(Near(At(px, 301, 101), Color::Black())) << "the round corner leaves its corner empty";
    // Along the corner's arc the coverage is partial: neither background nor fill.
    int partial = 0;
    for (int x = 300; x < 340; ++x)
    {
        // Row 112 is 27.5 above the arc's centre, so the outer edge crosses it near x = 311 and
        // the inner edge of the 6 pixel border near x = 320. Blue is the border's channel, and it
        // changes at both places.
        Pixel p = At(px, x, 112);
        partial += p[2] > 20 && p[2] < 235;
    }
    EXPECT_GE(partial, 1) << "antialiased edge";
    EXPECT_TRUE(Near(At(px, 640, 40), Color::Rgb(0xFFFF00)));
    EXPECT_TRUE(Near(At(px, 660, 40), Color::Black())) << "clipped";
    EXPECT_TRUE(Near(At(px, 660, 70), Color::Black())) << "clipped";
    EXPECT_TRUE(Near(At(px, 805, 5), Color::White())) << "texture top left";
    EXPECT_TRUE(Near(At(px, 825, 5), Color::Black())) << "texture top right";
    EXPECT_TRUE(Near(At(px, 805, 25), Color::Black())) << "rows run top down";
    EXPECT_TRUE(Near(At(px, 903, 103), Color::Rgb(0xFF0000))) << "corner";
    EXPECT_TRUE(Near(At(px, 1095, 155), Color::Rgb(0xFF0000))) << "corner";
    EXPECT_TRUE(Near(At(px, 1000, 103), Color::Rgb(0x00FF00))) << "top edge, stretched";
    EXPECT_TRUE(Near(At(px, 903, 130), Color::Rgb(0x00FF00))) << "left edge";
    EXPECT_TRUE(Near(At(px, 1000, 130), Color::Rgb(0x0000FF))) << "middle";
    EXPECT_TRUE(Near(At(px, 909, 130), Color::Rgb(0x0000FF))) << "corners keep their 8 pixels";

    // A screenshot reads back as the same picture.
    std::string path = PicturePath("shapes.png");
    r.SaveScreenshot(path);
    auto loaded = Texture::FromPng(path);
    EXPECT_EQ(loaded->Width(), 1280);
    r.Begin({}, m_Target.get());
    r.Clear(Color::Black());
    // Drawn at the target's full size, so each pixel of the file lands on its old place and the
    // same coordinates can be checked again.
    r.DrawTexture(*loaded, {{0, 0}, {1280, 720}});
    r.End();
    auto again = r.ReadPixels();
    EXPECT_TRUE(Near(At(again, 10, 10), Color::Rgb(0xFF0000)));
    EXPECT_TRUE(Near(At(again, 400, 102), Color::Rgb(0x0000FF)));
    // A file that can't be opened is reported by an exception, not by a null texture.
    EXPECT_THROW(Texture::FromPng(PicturePath("missing.png")), Exception);
}

TEST_F(GlTest, TextDrawsItsGlyphsInTheirColours)
{
    Renderer2D& r = *m_Renderer;
    TextSettings s;
    s.pixelSize = 48;
    s.color = Color::White();
    TextLayout layout = LayoutText(Fonts::Display(), "<color=#FF0000>HOLD</color> 방어", s);
    r.Begin({}, m_Target.get());
    r.Clear(Color::Black());
    r.DrawText(layout, {20, 20});
    r.End();
    auto px = r.ReadPixels();
    int red = 0, white = 0;
    for (int y = 20; y < 20 + static_cast<int>(layout.size.y); ++y)
        for (int x = 20; x < 20 + static_cast<int>(layout.size.x); ++x)
        {
            Pixel p = At(px, x, y);
            // Red needs green below 40 and white needs it above 200, so no pixel counts twice. The
            // blended pixels at glyph edges may count as neither.
            red += p[0] > 200 && p[1] < 40;
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(red, 200) << "the tagged word";
    EXPECT_GT(white, 200) << "the Hangul from the fallback face";
}
