/*
 * Paints a sheet of street pictures in code and returns it as RGBA bytes at half brightness.
 * PaintStreetSheet turns each tile's texture coordinates into a pixel window on one shared Canvas,
 * then calls that tile's picture function, which paints back to front in window coordinates, so
 * later shapes cover earlier ones. Colours stay as floats, and added light may pass 1 until Halved
 * clamps it. Variety comes from LatticeHash, keyed by positions or counters and fixed seeds, so
 * changing a key or a seed changes the picture. Positions are mostly fixed pixels: a tile of
 * another size would be cropped or left partly bare, not scaled.
 */
#include "platform/render/StreetSheet.h"

#include "platform/render/LatticeHash.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{
namespace
{
// Channels nominally run from 0 to 1, but Glow and Glass add light without a limit, so a value
// above 1 is legal until the final conversion.
struct Rgb
{
    float r, g, b;
};

// `t` is not clamped here: 0 gives `a`, 1 gives `b`, and values outside that range run past them,
// which is why Blend clamps its opacity first.
Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Takes 0xRRGGBB and ignores the top byte: 0xE8DEC4 becomes 232, 222 and 196 over 255, about 0.91,
// 0.87 and 0.77. No gamma conversion is applied.
Rgb Hex(std::uint32_t c)
{
    return {static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
            static_cast<float>(c & 0xFF) / 255.0f};
}

/// The sheet being painted, in full colour; each picture is painted in its own window of it.
class Canvas
{
public:
    explicit Canvas(int size) : m_Size(size), m_Pixels(static_cast<std::size_t>(size * size), Rgb{0, 0, 0}) {}

    /// Paints inside the rectangle from (x, y), `w` by `h`, in its own pixel coordinates.
    void Window(int x, int y, int w, int h)
    {
        // Only the mapping changes; painted pixels stay. Until the first call the size is zero, so
        // Inside rejects every point and nothing can be drawn.
        m_X = x;
        m_Y = y;
        m_W = w;
        m_H = h;
    }
    int W() const { return m_W; }
    int H() const { return m_H; }

    // Unchecked: the point must be inside the window, and the window inside the sheet. Callers
    // either test Inside first or loop over exactly the window.
    Rgb& At(int x, int y) { return m_Pixels[static_cast<std::size_t>((m_Y + y) * m_Size + m_X + x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_W && y < m_H; }

    // Drops points outside the window, which lets pictures draw past their own edges without
    // spilling into a neighbouring tile.
    void Blend(int x, int y, Rgb c, float a)
    {
        if (Inside(x, y))
            At(x, y) = Mix(At(x, y), c, std::clamp(a, 0.0f, 1.0f));
    }
    // The far edges are excluded, so rows 0 to 10 means 0 through 9, and an empty or reversed
    // rectangle paints nothing. Clamping the loops saves walking pixels that Blend would drop.
    void Rect(int x0, int y0, int x1, int y1, Rgb c, float a = 1)
    {
        for (int y = std::max(y0, 0); y < std::min(y1, m_H); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, m_W); ++x)
                Blend(x, y, c, a);
    }
    /// Top colour to bottom colour.
    void Gradient(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom)
    {
        // The first row is exactly `top`; the last stops one step short of `bottom`. Over 4 rows
        // the weights are 0, 0.25, 0.5 and 0.75. An empty range never reaches the division.
        for (int y = y0; y < y1; ++y)
            Rect(x0, y, x1, y + 1,
                 Mix(top, bottom, static_cast<float>(y - y0) / static_cast<float>(y1 - y0)));
    }
    void Disc(float cx, float cy, float r, Rgb c, float a = 1)
    {
        for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
            for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x)
            {
                // Measured from the pixel's centre, hence the half, so that the soft edge is even
                // all round.
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                // Coverage falls from 1 to 0 across one pixel at the rim: with r = 8, a distance
                // of 7.5 is solid, 8 is half and 8.5 is nothing. The loops reach a pixel further
                // out to catch that rim.
                Blend(x, y, c, a * std::clamp(r - d + 0.5f, 0.0f, 1.0f));
            }
    }
    /// A soft pool of light, strongest in the middle.
    void Glow(float cx, float cy, float r, Rgb c, float a)
    {
        for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
            {
                const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / r;
                // Inside must be tested here because the light is added straight through At, not
                // through Blend. The d < 1 test matters too: beyond it the squared falloff would
                // grow again.
                if (d < 1 && Inside(x, y))
                {
                    Rgb& p = At(x, y);
                    // Squared falloff: halfway to the rim only a quarter of `a` is left. The
                    // colour is added, not mixed in, so a dark colour gives a faint light and
                    // never darkens.
                    const float k = a * (1 - d) * (1 - d);
                    p = {p.r + c.r * k, p.g + c.g * k, p.b + c.b * k};
                }
            }
    }
    void Line(float x0, float y0, float x1, float y1, Rgb c, float a = 1)
    {
        // One step more than the longer axis keeps samples less than a pixel apart, so the line
        // has no gaps, and makes the count at least 1, so a line of no length does not divide by
        // zero.
        const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Blend(static_cast<int>(x0 + (x1 - x0) * t), static_cast<int>(y0 + (y1 - y0) * t), c, a);
        }
    }
    /// Grain over the whole window.
    void Grain(float amount, int seed)
    {
        for (int y = 0; y < m_H; ++y)
            for (int x = 0; x < m_W; ++x)
            {
                // Centred on 1, so the average brightness holds: for a hash from 0 to 1, an amount
                // of 0.12 scales pixels by 0.94 to 1.06. All three channels share the factor,
                // which keeps the hue.
                const float k = 1 + (LatticeHash(x, y, seed) - 0.5f) * amount;
                Rgb& p = At(x, y);
                p = {p.r * k, p.g * k, p.b * k};
            }
    }
    /// The glass over a picture: darker low down where less light reaches, a broad diagonal
    /// sheen of the street, and the shade of the frame along the edges.
    void Glass(float sheen, float frameShade, int seed)
    {
        for (int y = 0; y < m_H; ++y)
            for (int x = 0; x < m_W; ++x)
            {
                const float fy = static_cast<float>(y) / static_cast<float>(m_H);
                const float fx = static_cast<float>(x) / static_cast<float>(m_W);
                // Lines of equal `diag` lean: the main band's middle, at 0.55, crosses the top at
                // 55% of the width and the bottom near 10%. A second band at 0.8 is a third as
                // wide and half as strong.
                const float diag = fx + fy * 0.45f;
                float band = std::max(0.0f, 1 - std::abs(diag - 0.55f) / 0.12f);
                band += 0.5f * std::max(0.0f, 1 - std::abs(diag - 0.8f) / 0.04f);
                // Distance in pixels to the nearest side: the outermost pixel takes the full
                // `frameShade`, one 3 pixels in takes half, and from 6 inwards there is none.
                const int edge = std::min({x, m_W - 1 - x, y, m_H - 1 - y});
                const float shade = frameShade * std::max(0.0f, 1 - static_cast<float>(edge) / 6.0f);
                Rgb& p = At(x, y);
                const float dark = (1 - 0.25f * fy) * (1 - shade);
                // Hashing blocks 3 wide and 7 high makes the sheen uneven in small upright
                // patches, varying it by up to a fifth either way.
                const float lift = sheen * band * (0.8f + 0.4f * LatticeHash(x / 3, y / 7, seed));
                // Darkening multiplies what is there and the sheen is added on top, a little bluer
                // than white. This works on the finished picture, so it has to come last, and a
                // second call would darken it again.
                p = {p.r * dark + lift * 0.8f, p.g * dark + lift * 0.85f, p.b * dark + lift};
            }
    }

    // Halves brightness, not size: the result has four bytes for each sheet pixel, row by row from
    // the top, with alpha always opaque.
    std::vector<std::uint8_t> Halved() const
    {
        std::vector<std::uint8_t> out(m_Pixels.size() * 4);
        // Clamping comes first, so overbright glows end at full white, stored as 128; 0.5 becomes
        // 64. Without it, values above 2 would overflow the byte.
        auto byte = [](float v)
        { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 127.5f)); };
        for (std::size_t i = 0; i < m_Pixels.size(); ++i)
        {
            out[i * 4] = byte(m_Pixels[i].r);
            out[i * 4 + 1] = byte(m_Pixels[i].g);
            out[i * 4 + 2] = byte(m_Pixels[i].b);
            out[i * 4 + 3] = 255;
        }
        return out;
    }

private:
    int m_Size;
    std::vector<Rgb> m_Pixels;
    int m_X = 0, m_Y = 0, m_W = 0, m_H = 0;
};

/// Capitals five pixels wide and seven high, a row to a string.
const char* Glyph(char c)
{
    // Each string is 35 characters, the seven rows run together from the top, '#' marking ink.
    // Only these letters exist; lower case, digits and spaces give null.
    switch (c)
    {
    case 'A':
        return ".###.#...##...#######...##...##...#";
    case 'C':
        return ".#####....#....#....#....#.....####";
    case 'D':
        return "####.#...##...##...##...##...#####.";
    case 'E':
        return "######....####.#....#....#....#####";
    case 'I':
        return "#####..#....#....#....#....#..#####";
    case 'K':
        return "#...##..#.#.#..##...#.#..#..#.#...#";
    case 'L':
        return "#....#....#....#....#....#....#####";
    case 'O':
        return ".###.#...##...##...##...##...#.###.";
    case 'R':
        return "####.#...##...#####.#.#..#..#.#...#";
    case 'S':
        return ".#####....#.....###.....#....#####.";
    case 'N':
        return "#...###..##.#.##..###...##...##...#";
    case 'W':
        return "#...##...##...##.#.##.#.##.#..#.#..";
    case 'T':
        return "#####..#....#....#....#....#....#..";
    case 'Y':
        return "#...##...#.#.#...#....#....#....#..";
    default:
        return nullptr;
    }
}

/// `text` from (x, y), each font pixel `scale` pixels square.
void Text(Canvas& c, int x, int y, const char* text, int scale, Rgb colour)
{
    // Five font pixels and one of space per letter: at scale 3 each letter advances 18. The step
    // is in the loop header, so a character without a glyph still leaves its gap.
    for (; *text; ++text, x += 6 * scale)
    {
        const char* g = Glyph(*text);
        if (!g)
            continue;
        const int len = static_cast<int>(std::strlen(g));
        // Index to cell: i = 7 is column 2, row 1, which at scale 3 fills 6 to 9 across and 3 to 6
        // down from the letter's corner.
        for (int i = 0; i < 35 && i < len; ++i)
            if (g[i] == '#')
                c.Rect(x + (i % 5) * scale, y + (i / 5) * scale, x + (i % 5 + 1) * scale,
                       y + (i / 5 + 1) * scale, colour);
    }
}

/// A grocer's: strip lights, shelves of packets and tins, a chiller along the foot.
void Grocer(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0xE8DEC4), Hex(0xB8AC90));
    c.Rect(0, 0, c.W(), 10, Hex(0x8C857A));
    c.Rect(8, 4, c.W() - 8, 8, Hex(0xFFFCF0));
    // Lit before the shelves are filled, so the glow brightens the back wall and the lamp but not
    // the goods.
    c.Glow(64, 10, 60, Hex(0x40382A), 0.6f);
    const Rgb goods[] = {Hex(0xC8302A), Hex(0xE8B830), Hex(0x3A8A3C),
                         Hex(0x2A58A8), Hex(0xF0ECE0), Hex(0xD86A28)};
    int seed = 1;
    for (int shelf : {62, 104, 146, 188})
    {
        for (int x = 2; x < c.W() - 2;)
        {
            // Widths run from about 6 to 14 and are never zero, so the loop always advances. A
            // last packet that overruns the right edge is clipped.
            const int w = 6 + static_cast<int>(LatticeHash(x, shelf, seed) * 9);
            // At most about 34 high: goods on the shelf at 104 reach up to 70, just clear of the
            // shadow that ends at 68 under the shelf above.
            const int h = 14 + static_cast<int>(LatticeHash(x, shelf, seed + 1) * 20);
            // The modulo keeps the index in the table even if the hash were exactly 1, which would
            // otherwise give 6.
            const Rgb g = goods[static_cast<int>(LatticeHash(x, shelf, seed + 2) * 6) % 6];
            // One column narrower than the step, leaving a line of back wall between neighbours.
            // The strips that follow are a pale top, a label and a shaded right side.
            c.Rect(x, shelf - h, x + w - 1, shelf, g);
            c.Rect(x, shelf - h, x + w - 1, shelf - h + 3, Mix(g, Hex(0xFFFFFF), 0.5f));
            c.Rect(x, shelf - h + 5, x + w - 1, shelf - h + 8, Mix(g, Hex(0xFFFFFF), 0.7f));
            c.Rect(x + w - 2, shelf - h, x + w - 1, shelf, Mix(g, Hex(0x000000), 0.4f));
            x += w;
        }
        c.Rect(0, shelf, c.W(), shelf + 4, Hex(0x5A5650));
        c.Rect(0, shelf + 4, c.W(), shelf + 6, Hex(0x2A2826));
        ++seed;
    }
    // The chiller: a white cabinet with its lit lid.
    c.Rect(0, 206, c.W(), c.H(), Hex(0xD8DCDC));
    c.Rect(0, 206, c.W(), 212, Hex(0x8AC8E8));
    c.Rect(0, 230, c.W(), 232, Hex(0x9A9C9A));
    c.Grain(0.12f, 3);
}

/// A boutique: spotlit rails of clothes and two dressed figures in the window.
void Boutique(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0xC8A8A0), Hex(0x8A6E6A));
    for (float x : {24.0f, 64.0f, 104.0f})
        c.Glow(x, 30, 40, Hex(0x5A4632), 0.8f);
    c.Rect(0, 0, c.W(), 6, Hex(0x3A3030));
    c.Rect(0, 58, c.W(), 61, Hex(0x9A9A9C));
    const Rgb cloth[] = {Hex(0x2A3A6A), Hex(0xA83A4A), Hex(0xE8E0D0),
                         Hex(0x3A6A5A), Hex(0x1A1A1E), Hex(0xC89A4A)};
    for (int x = 2, k = 0; x < c.W() - 6; x += 9, ++k)
    {
        const Rgb g = cloth[static_cast<int>(LatticeHash(x, 7, 5) * 6) % 6];
        // Garments hang 40 to about 70 pixels below y = 64, so the hems are uneven. Each is 8 wide
        // in a step of 9, its last column darkened as a fold.
        const int len = 40 + static_cast<int>(LatticeHash(x, 8, 5) * 30);
        c.Line(static_cast<float>(x + 4), 58, static_cast<float>(x + 4), 64, Hex(0x5A5A5A));
        c.Rect(x, 64, x + 8, 64 + len, g);
        c.Rect(x + 7, 64, x + 8, 64 + len, Mix(g, Hex(0x000000), 0.5f));
    }
    // The figures: head, shoulders, a dress on one and trousers on the other, on stands.
    auto figure = [&](float cx, Rgb dress, bool skirt)
    {
        const Rgb form = Hex(0xE8E2D8);
        c.Disc(cx, 120, 8, form);
        c.Rect(static_cast<int>(cx) - 3, 127, static_cast<int>(cx) + 3, 133, form);
        c.Rect(static_cast<int>(cx) - 14, 133, static_cast<int>(cx) + 14, 190, dress);
        if (skirt)
            for (int y = 170; y < 215; ++y)
            {
                // Integer division widens the skirt by a pixel on each side every three rows: 14
                // either side at y = 170, 28 at y = 214. The torso drawn above already covers the
                // first 20 rows.
                const int half = 14 + (y - 170) / 3;
                c.Rect(static_cast<int>(cx) - half, y, static_cast<int>(cx) + half, y + 1, dress);
            }
        else
        {
            // The legs leave two columns free in the middle, exactly where the stand's pole is
            // drawn from y = 215.
            c.Rect(static_cast<int>(cx) - 13, 190, static_cast<int>(cx) - 1, 236,
                   Mix(dress, Hex(0x000000), 0.3f));
            c.Rect(static_cast<int>(cx) + 1, 190, static_cast<int>(cx) + 13, 236,
                   Mix(dress, Hex(0x000000), 0.3f));
        }
        // The sleeves overlap the torso by one column, so no background shows between them.
        c.Rect(static_cast<int>(cx) - 18, 133, static_cast<int>(cx) - 13, 175, dress);
        c.Rect(static_cast<int>(cx) + 13, 133, static_cast<int>(cx) + 18, 175, dress);
        c.Rect(static_cast<int>(cx) - 1, 215, static_cast<int>(cx) + 1, 244, Hex(0x404040));
        c.Rect(static_cast<int>(cx) - 10, 244, static_cast<int>(cx) + 10, 248, Hex(0x404040));
    };
    // Drawn after the rail of clothes, so the figures stand in front of it.
    figure(36, Hex(0x8A1E2E), true);
    figure(94, Hex(0x2A3448), false);
    c.Rect(0, 248, c.W(), c.H(), Hex(0x4A3A34));
    c.Grain(0.1f, 4);
}

/// A bar: bottles on lit shelves behind the counter, pendant lamps, stools.
void Bar(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0x5A3A26), Hex(0x2E1E16));
    c.Rect(0, 40, c.W(), 150, Hex(0x3A2618));
    for (int shelf : {78, 112, 146})
    {
        c.Rect(0, shelf, c.W(), shelf + 3, Hex(0xE8B060));
        // Added before this shelf's own bottles but after those of the shelves above, so lower
        // shelves also light the bottles over them.
        c.Glow(64, static_cast<float>(shelf), 70, Hex(0x503018), 0.5f);
        for (int x = 3; x < c.W() - 4; x += 7)
        {
            const float r = LatticeHash(x, shelf, 9);
            // One hash splits the bottles by threshold: about 30% green, 30% brown, 20% pale and
            // the remaining 20% dark red.
            const Rgb glass = r < 0.3f   ? Hex(0x2A6A3A)
                              : r < 0.6f ? Hex(0x8A4A1A)
                              : r < 0.8f ? Hex(0xD8D0B0)
                                         : Hex(0x6A1A2A);
            const int h = 16 + static_cast<int>(LatticeHash(x, shelf, 10) * 10);
            // Body five wide, then a neck three wide for the top 7 rows. Heights of 16 to about 26
            // stay below the shelf above: from 112 the tallest reaches 86, and that shelf ends at
            // 81.
            c.Rect(x, shelf - h + 7, x + 5, shelf, glass);
            c.Rect(x + 1, shelf - h, x + 4, shelf - h + 7, glass);
            c.Rect(x + 1, shelf - h + 9, x + 2, shelf - 2, Mix(glass, Hex(0xFFFFFF), 0.6f));
        }
    }
    for (float x : {30.0f, 98.0f})
    {
        c.Line(x, 0, x, 20, Hex(0x1A1A1A));
        c.Rect(static_cast<int>(x) - 9, 20, static_cast<int>(x) + 9, 27, Hex(0x1E3A30));
        // Added after the shade, so the lamp brightens its own shade as well as the wall.
        c.Glow(x, 30, 28, Hex(0xFFC070), 0.9f);
    }
    // The counter and the stools in front of it, dark against its lit front.
    c.Rect(0, 170, c.W(), 176, Hex(0x8A5A30));
    // The counter covers the lower part of the shelf glow, so it must follow the shelves; the
    // stools in turn go over its front.
    c.Gradient(0, 176, c.W(), c.H(), Hex(0x6A3E22), Hex(0x2A1A10));
    for (float x : {22.0f, 64.0f, 106.0f})
    {
        c.Rect(static_cast<int>(x) - 9, 196, static_cast<int>(x) + 9, 201, Hex(0x141010));
        c.Rect(static_cast<int>(x) - 1, 201, static_cast<int>(x) + 1, 250, Hex(0x141010));
        c.Rect(static_cast<int>(x) - 7, 230, static_cast<int>(x) + 7, 232, Hex(0x141010));
    }
    c.Grain(0.1f, 5);
}

/// A looted shop in the dark: a shelf fallen across, litter, the street's lamps in the glass.
void Looted(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0x141A24), Hex(0x0A0C10));
    c.Rect(0, 0, c.W(), 8, Hex(0x080A0E));
    for (int shelf : {70, 120})
        c.Rect(0, shelf, 50, shelf + 3, Hex(0x26282C));
    // Sweeps a 6 by 10 block from (20, 150) towards (120, 220). Each step moves it at most 0.4
    // pixel, so the overlapping opaque blocks join into a solid slanted plank.
    for (float t = 0; t < 1; t += 0.004f)
        c.Rect(static_cast<int>(20 + 100 * t), static_cast<int>(150 + 70 * t), static_cast<int>(26 + 100 * t),
               static_cast<int>(160 + 70 * t), Hex(0x22242A));
    for (int k = 0; k < 40; ++k)
    {
        // The counter `k` is the key, and the second argument separates the draws for x, y and
        // width. Litter lies from y = 225 to about 255, and pieces past the right edge are
        // clipped.
        const int x = static_cast<int>(LatticeHash(k, 1, 21) * 128),
                  y = 225 + static_cast<int>(LatticeHash(k, 2, 21) * 30);
        c.Rect(x, y, x + 3 + static_cast<int>(LatticeHash(k, 3, 21) * 6), y + 2, Hex(0x3A3C40));
    }
    c.Glow(90, 60, 40, Hex(0xB06020), 0.45f);
    c.Glow(20, 150, 26, Hex(0x4060A0), 0.25f);
    c.Grain(0.2f, 6);
}

/// An advertisement for a made-up cola: a cold bottle on red, its name over it.
void Poster(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0xE03A2A), Hex(0x6A0E14));
    // A white swoosh behind the bottle.
    for (int y = 0; y < c.H(); ++y)
    {
        const float fy = static_cast<float>(y) / static_cast<float>(c.H());
        // The centre drifts from x = 20 towards the right while the sine sways it by up to 12;
        // halfway down it is about 20 + 50 + 1.7 = 71.7.
        const float cx = 20 + 100 * fy + 12 * std::sin(fy * 6);
        c.Rect(static_cast<int>(cx) - 7, y, static_cast<int>(cx) + 7, y + 1, Hex(0xFFF4E8), 0.85f);
    }
    // The bottle: a lathed outline, dark glass, a highlight and a label.
    auto radius = [](float t) // 0 at the cap, 1 at the foot
    {
        if (t < 0.08f)
            return 5.0f;
        if (t < 0.35f)
            return 5.0f + (t - 0.08f) / 0.27f * 11;
        return 16.0f - 2 * std::sin((t - 0.35f) * 9);
    };
    const float top = 50, bottom = 172, cx = 64;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
    {
        const float t = (static_cast<float>(y) - top) / (bottom - top), r = radius(t);
        c.Rect(static_cast<int>(cx - r), y, static_cast<int>(cx + r), y + 1, Hex(0x2A140E));
        // The highlight scales with the radius, so it follows the outline: at a radius of 16 it
        // lies about 6 to 10 pixels left of the axis.
        c.Rect(static_cast<int>(cx - r * 0.6f), y, static_cast<int>(cx - r * 0.35f), y + 1, Hex(0xA8683A));
    }
    c.Rect(static_cast<int>(cx) - 6, static_cast<int>(top) - 6, static_cast<int>(cx) + 6,
           static_cast<int>(top), Hex(0xD8C060));
    c.Rect(static_cast<int>(cx) - 15, 116, static_cast<int>(cx) + 15, 140, Hex(0xF4EEE2));
    c.Rect(static_cast<int>(cx) - 15, 124, static_cast<int>(cx) + 15, 132, Hex(0xC82A22));
    // The beads follow the label, so some can lie on it too.
    for (int k = 0; k < 24; ++k) // cold beads on the glass
        c.Disc(cx - 12 + LatticeHash(k, 4, 31) * 24, 70 + LatticeHash(k, 5, 31) * 100, 1.1f, Hex(0xF0E0D0),
               0.8f);
    Text(c, 18, 12, "ICE", 3, Hex(0xFFFFFF));
    Text(c, 10, 182, "KOLA", 3, Hex(0xFFE8A0));
    c.Rect(14, 36, 114, 38, Hex(0xFFFFFF), 0.8f);
    c.Grain(0.06f, 7);
    // Poster, BusWindow and Room glaze themselves; the four shop fronts get their glass in
    // PaintStreetSheet.
    c.Glass(0.08f, 0.2f, 8);
}

/// A kiosk's hatch: three racks of magazine covers, the newspapers folded on the counter.
void Kiosk(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0xE8C890), Hex(0xA88858));
    const Rgb covers[] = {Hex(0xD83A3A), Hex(0x2A7AC8), Hex(0xF0D040), Hex(0x3AA86A),
                          Hex(0xE86AA0), Hex(0x1A1A22), Hex(0xF0F0E8)};
    for (int row = 0; row < 2; ++row)
    {
        // Rows start at y = 6 and 44. Each needs 36 pixels down to its ledge, so the first ends at
        // 42 and the second at 80, above the newspapers at 86.
        const int y0 = 6 + row * 38;
        // Covers are 22 wide in steps of 25, and the loop stops before one that would not fit
        // whole.
        for (int x = 4, k = 0; x + 22 < c.W(); x += 25, ++k)
        {
            const Rgb cover = covers[static_cast<int>(LatticeHash(k, row, 41) * 7) % 7];
            // A separate seed picks the masthead, which can match the cover's colour; the touch of
            // white then still sets it off.
            const Rgb mast = covers[static_cast<int>(LatticeHash(k, row, 42) * 7) % 7];
            c.Rect(x + 1, y0 + 1, x + 23, y0 + 33, Hex(0x3A2A1A), 0.5f); // its shadow
            c.Rect(x, y0, x + 22, y0 + 32, cover);
            c.Rect(x, y0, x + 22, y0 + 7, Mix(mast, Hex(0xFFFFFF), 0.2f));
            c.Rect(x + 3, y0 + 2, x + 19, y0 + 5, Mix(cover, Hex(0x000000), 0.2f));
            c.Disc(static_cast<float>(x) + 11, static_cast<float>(y0) + 18, 6,
                   Mix(Hex(0xE8B890), cover, 0.2f));
            c.Rect(x + 3, y0 + 26, x + 15, y0 + 28, Hex(0xFFFFFF), 0.8f);
            c.Rect(x, y0 + 32, x + 22, y0 + 34, Hex(0x6A5030));
        }
        c.Rect(0, y0 + 33, c.W(), y0 + 36, Hex(0x5A4A3A));
    }
    // Newspapers in piles on the counter: grey columns of print under black headlines.
    for (int x = 4; x + 36 < c.W(); x += 42)
    {
        c.Rect(x, 86, x + 38, 112, Hex(0xE4E0D4));
        c.Rect(x + 3, 89, x + 35, 94, Hex(0x1A1A1A));
        for (int y = 97; y < 110; y += 3)
            c.Rect(x + 3, y, x + 35, y + 1, Hex(0x8A8882));
        c.Rect(x, 112, x + 38, 114, Hex(0x9A968A));
    }
    c.Rect(0, 114, c.W(), c.H(), Hex(0x3A4A40));
    // Added last, so this warm light from the top edge falls on covers, papers and counter alike.
    c.Glow(128, 0, 120, Hex(0x302418), 0.6f);
    c.Grain(0.08f, 9);
}

/// A light bar's side: three lamps a colour behind clear ribbed lenses, the chrome between.
void LightBar(Canvas& c)
{
    c.Rect(0, 0, c.W(), c.H(), Hex(0x1A1C20));
    for (int k = 0; k < 6; ++k)
    {
        const Rgb lamp = k < 3 ? Hex(0xFF2A22) : Hex(0x2A5AFF);
        // The extra 8 opens the middle for the chrome post at 124 to 132: the third lamp ends at 6
        // + 82 + 36 = 124 and the fourth starts at 137 instead of 129.
        const int x0 = 6 + k * 41 + (k >= 3 ? 8 : 0), x1 = x0 + 36;
        c.Rect(x0, 4, x1, c.H() - 4, Mix(lamp, Hex(0x000000), 0.45f));
        // A strength above 1 deliberately overshoots, so the lamp's middle burns out when clamped.
        // The radius of 20 slightly exceeds the half width of 18 and spills onto the housing.
        c.Glow(static_cast<float>(x0 + x1) / 2, static_cast<float>(c.H()) / 2, 20,
               Mix(lamp, Hex(0xFFFFFF), 0.3f), 1.4f);
        // One faint white column in every four makes the ribs of the lens.
        for (int x = x0 + 2; x < x1; x += 4)
            c.Rect(x, 4, x + 1, c.H() - 4, Hex(0xFFFFFF), 0.18f);
        c.Rect(x0, 4, x1, 7, Hex(0xFFFFFF), 0.35f);
    }
    c.Rect(124, 2, 132, c.H() - 2, Hex(0xB8BCC0));
    c.Rect(0, 0, c.W(), 2, Hex(0x8A8E94));
    c.Rect(0, c.H() - 2, c.W(), c.H(), Hex(0x0A0A0C));
}

/// A bus window from outside: the dark inside with seat backs and a rail, the glass's sheen.
void BusWindow(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0x2A3444), Hex(0x141820));
    c.Rect(0, 22, c.W(), 25, Hex(0x8A8C88)); // the grab rail
    // Seat backs 30 wide in steps of 40, running off the foot of the window; the last is clipped
    // if it does not fit.
    for (int x = 10; x < c.W(); x += 40)
    {
        c.Rect(x, 80, x + 30, c.H(), Hex(0x2A3A5A));
        c.Rect(x, 80, x + 30, 86, Hex(0x3A4A6A));
        c.Rect(x + 12, 74, x + 18, 80, Hex(0x8A8C88));
    }
    c.Glass(0.22f, 0.35f, 11);
}

/// A bus window that took a blow: the safety glass crazed white round the hit and still in
/// its frame, a hole punched where it struck.
void BusCrazed(Canvas& c)
{
    // Starts from the finished intact window, glass included, so both tiles match and the damage
    // lies over the sheen.
    BusWindow(c);
    const float hx = 78, hy = 54;
    // The crazing: a fine white mesh, densest round the hit.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x)
        {
            const float d = std::hypot(static_cast<float>(x) - hx, static_cast<float>(y) - hy);
            // Half of the 3 by 3 cells get a haze; in the others the opacity is 0 and the pixel
            // stays as it was.
            const float cell = LatticeHash(x / 3, y / 3, 12) < 0.5f ? 1.0f : 0.0f;
            // True on every third row or column but not where they cross, and only for about 55%
            // of those pixels, so the mesh looks broken rather than ruled.
            const bool crack = (x % 3 == 0) != (y % 3 == 0) && LatticeHash(x, y, 13) < 0.55f;
            // Full strength within 9 pixels of the hit and gone at 99. At 45 it is 0.6, giving
            // mesh lines an opacity of 0.42 and hazed cells 0.15.
            const float a = std::clamp(1.1f - d / 90, 0.0f, 1.0f);
            if (crack)
                c.Blend(x, y, Hex(0xD8E0E8), a * 0.7f);
            else
                c.Blend(x, y, Hex(0x8A98A8), a * 0.25f * cell);
        }
    // Long cracks running out from it and rings round it.
    for (int k = 0; k < 11; ++k)
    {
        // Each of the 11 cracks starts in its own share of the circle, shifted by at most 0.6 of a
        // share, so they are uneven but never swap places.
        const float angle = 6.2831853f * (static_cast<float>(k) + LatticeHash(k, 0, 14) * 0.6f) / 11;
        float x = hx, y = hy;
        const float len = 50 + LatticeHash(k, 1, 14) * 70;
        for (float t = 0; t < len; t += 6)
        {
            // The bend, up to 0.25 radian either way, is taken from the crack's fixed angle for
            // each 6 pixel piece and does not add up: the crack zigzags but keeps its direction.
            const float bend = (LatticeHash(k, static_cast<int>(t), 15) - 0.5f) * 0.5f;
            const float nx = x + std::cos(angle + bend) * 6, ny = y + std::sin(angle + bend) * 6;
            c.Line(x, y, nx, ny, Hex(0xF0F4F8), 0.9f);
            x = nx;
            y = ny;
        }
    }
    for (float r : {10.0f, 22.0f, 38.0f})
        for (int k = 0; k < 48; ++k)
        {
            const float a0 = 6.2831853f * static_cast<float>(k) / 48, a1 = a0 + 6.2831853f / 48;
            // Drops about a third of the 48 chords. The radius is in the key, so the three rings
            // break in different places.
            if (LatticeHash(k, static_cast<int>(r), 16) < 0.35f)
                continue;
            c.Line(hx + std::cos(a0) * r, hy + std::sin(a0) * r, hx + std::cos(a1) * r, hy + std::sin(a1) * r,
                   Hex(0xE0E8F0), 0.7f);
        }
    // The hole: ragged, black inside.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x)
        {
            const float a = std::atan2(static_cast<float>(y) - hy, static_cast<float>(x) - hx);
            // The angle lies between -pi and pi; adding 3.2 makes it positive so that the cast
            // counts evenly, giving sectors 0 to 25. Each quarter radian has its own radius of 7
            // to 10, which makes the ragged edge.
            const float r = 7 + 3 * LatticeHash(static_cast<int>((a + 3.2f) * 4), 0, 17);
            if (std::hypot(static_cast<float>(x) - hx, static_cast<float>(y) - hy) < r)
                c.Blend(x, y, Hex(0x050608), 1);
        }
}

/// A lit room seen through its window: curtains drawn to the sides, a lampshade.
void Room(Canvas& c)
{
    c.Gradient(0, 0, c.W(), c.H(), Hex(0xF0C888), Hex(0xB88048));
    c.Glow(60, 30, 40, Hex(0x604020), 0.8f);
    c.Rect(50, 0, 52, 16, Hex(0x4A3020));
    for (int y = 16; y < 30; ++y)
        c.Rect(44 - (y - 16) / 2, y, 58 + (y - 16) / 2, y + 1, Hex(0xF8E8C0));
    c.Rect(0, 64, c.W(), 92, Hex(0x7A5030)); // a sideboard
    c.Rect(10, 52, 24, 64, Hex(0x4A4A58));
    for (int side : {0, 1})
        for (int y = 0; y < c.H(); ++y)
        {
            // Curtains are 22 wide at the top and lose a pixel every ten rows, so they draw back
            // towards the foot. They come after the furniture and cover its ends.
            const int w = 22 - static_cast<int>(static_cast<float>(y) * 0.1f);
            const int x0 = side == 0 ? 0 : c.W() - w, x1 = side == 0 ? w : c.W();
            for (int x = x0; x < x1; ++x)
            {
                // Folds repeat about every 5.7 pixels, with the weight of the lighter red swinging
                // between 0.5 and 1.
                const float fold = 0.75f + 0.25f * std::sin(static_cast<float>(x) * 1.1f);
                c.Blend(x, y, Mix(Hex(0x7A2A22), Hex(0xC8583A), fold), 1);
            }
        }
    c.Grain(0.08f, 18);
    c.Glass(0.1f, 0.3f, 19);
}
} // namespace

// The pictures share no state but the canvas, and each paints only in its own window, so their
// order matters only if tiles overlap.
std::vector<std::uint8_t> PaintStreetSheet()
{
    Canvas c(street::kSheetSize);
    auto paint = [&](const SheetTile& t, void (*picture)(Canvas&))
    {
        const float n = street::kSheetSize;
        // Rounding both edges, rather than the width, makes tiles that share a texture edge share
        // a pixel edge, and a product just under a whole number is not cut down by the cast.
        const int x = static_cast<int>(std::lround(t.u0 * n)), y = static_cast<int>(std::lround(t.v0 * n));
        c.Window(x, y, static_cast<int>(std::lround(t.u1 * n)) - x,
                 static_cast<int>(std::lround(t.v1 * n)) - y);
        picture(c);
    };
    // The shop lambdas capture nothing, which is what lets them convert to the plain function
    // pointer. Each adds the glass after its picture, with its own seed to vary the sheen.
    paint(street::kGrocer,
          [](Canvas& k)
          {
              Grocer(k);
              k.Glass(0.16f, 0.45f, 1);
          });
    paint(street::kBoutique,
          [](Canvas& k)
          {
              Boutique(k);
              k.Glass(0.16f, 0.45f, 2);
          });
    paint(street::kBar,
          [](Canvas& k)
          {
              Bar(k);
              k.Glass(0.14f, 0.45f, 3);
          });
    paint(street::kLooted,
          [](Canvas& k)
          {
              Looted(k);
              k.Glass(0.1f, 0.5f, 4);
          });
    paint(street::kPoster, Poster);
    paint(street::kKiosk, Kiosk);
    paint(street::kLightBar, LightBar);
    paint(street::kBusWindow, BusWindow);
    paint(street::kBusCrazed, BusCrazed);
    paint(street::kRoom, Room);
    return c.Halved();
}

} // namespace engine
