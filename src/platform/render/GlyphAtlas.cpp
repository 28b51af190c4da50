/*
 * Packs glyph bitmaps left to right into shelves on one square page, then copies their pixels in.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine
{

bool GlyphAtlas::Place(int w, int h, glm::ivec2& at)
{
    // One pixel of air around each glyph keeps filtering from bleeding between neighbours.
    constexpr int kPad = 1;
    // A side over 1022 pixels can't fit even an empty page, and is refused before the shelf moves.
    if (w + 2 * kPad > kSize || h + 2 * kPad > kSize)
        return false;
    if (m_X + w + kPad > kSize)
    {
        m_ShelfY += m_ShelfHeight + kPad;
        m_ShelfHeight = 0;
        m_X = kPad;
    }
    if (m_ShelfY + h + kPad > kSize)
        return false;
    // A 10 pixel wide glyph placed at x 1 puts the next at 12.
    at = {m_X, m_ShelfY};
    m_X += w + kPad;
    m_ShelfHeight = std::max(m_ShelfHeight, h);
    return true;
}

void GlyphAtlas::Write(glm::ivec2 at, int w, int h, const std::uint8_t* rows, int pitch)
{
    for (int y = 0; y < h; ++y)
        std::memcpy(&m_Pixels[static_cast<std::size_t>(at.y + y) * kSize + static_cast<std::size_t>(at.x)],
                    rows + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<std::size_t>(w));
    ++m_Version;
}

} // namespace engine
