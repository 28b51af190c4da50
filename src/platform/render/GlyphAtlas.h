#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine
{

/// One page of glyph coverage (one byte a pixel), packed in shelves. Lives on the CPU; the
/// renderer uploads a page again whenever its version changes.
class GlyphAtlas
{
public:
    static constexpr int kSize = 1024;

    GlyphAtlas() : m_Pixels(static_cast<std::size_t>(kSize) * kSize, 0) {}

    /// Finds room for a w×h bitmap; false when the page is full.
    bool Place(int w, int h, glm::ivec2& at);
    void Write(glm::ivec2 at, int w, int h, const std::uint8_t* rows, int pitch);

    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    int Version() const { return m_Version; }

private:
    std::vector<std::uint8_t> m_Pixels;
    int m_ShelfY = 1;
    int m_ShelfHeight = 0;
    int m_X = 1;
    int m_Version = 0;
};

} // namespace engine
