#pragma once

#include "platform/render/GlyphAtlas.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// A rasterised glyph at one pixel size. Offsets are from the pen on the baseline, y down.
struct Glyph
{
    float advance = 0;
    glm::vec2 offset{0};
    glm::vec2 size{0};
    int page = -1; // -1: nothing to draw (a space)
    glm::vec2 uv0{0}, uv1{0};
    int face = 0;
    unsigned index = 0;
};

/// Line metrics at one pixel size, in pixels.
struct FontMetrics
{
    float ascender = 0;
    float descender = 0; // negative: below the baseline
    float lineHeight = 0;
};

/// A chain of font files: each character comes from the first face that has it, so a display
/// face without Hangul falls back to a face with it. Glyphs are rasterised at the pixel size
/// that is drawn and kept in atlas pages. Needs no drawing context; not thread-safe.
class Font
{
public:
    /// Throws `Exception` naming the file that is missing or unreadable. `scales` sizes each
    /// face against the first (missing entries are 1), so that a fallback's letters stand as
    /// tall as the main face's.
    explicit Font(const std::vector<std::string>& paths, const std::vector<float>& scales = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    /// Horizontal adjustment between two glyphs from the same face, in pixels.
    float Kerning(const Glyph& left, const Glyph& right, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    /// True when some face of the chain has the character.
    bool HasGlyph(char32_t codepoint) const;

    const std::vector<std::unique_ptr<GlyphAtlas>>& Pages() const { return m_Pages; }
    const std::vector<std::string>& Paths() const { return m_Paths; }

private:
    int FaceSize(std::size_t face, int pixelSize) const;
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    std::vector<std::string> m_Paths;
    std::vector<float> m_Scales;
    std::map<std::pair<int, char32_t>, Glyph> m_Glyphs;
    std::vector<std::unique_ptr<GlyphAtlas>> m_Pages;
};

/// The game's faces, from the Debian font packages. Loaded on first use and kept for the life
/// of the process (they hold no drawing resources).
class Fonts
{
public:
    /// The condensed display face (Bebas Neue), with the body face behind it for Hangul.
    static Font& Display();
    /// The body face (NanumBarunGothic): Latin and Korean.
    static Font& Body();
    static Font& BodyBold();
    /// The full path of a packaged font file; throws `Exception` naming the package when absent.
    static std::string Find(const std::string& fileName);
};

} // namespace engine
