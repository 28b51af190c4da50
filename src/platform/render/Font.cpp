/*
 * Loads a chain of font files through FreeType and rasterises characters on demand into atlas
 * pages. A glyph request goes from the cache to the first face that has the character, then
 * through sizing, rendering and atlas placement, and the result is cached. Glyphs, kerning and
 * metrics share the same face objects, so each sets the pixel size it needs before reading. The
 * shared fonts at the end are built on first use from installed system files.
 */
#include "platform/render/Font.h"

#include "platform/core/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine
{
namespace
{
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;

FT_Library Library()
{
    // One library for the process; FreeType frees it at exit with the faces.
    static FT_Library library = []
    {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            throw Exception("The font library could not start.");
        return lib;
    }();
    return library;
}

// FreeType gives these distances in 1/64 pixel: 96 becomes 1.5.
float FromFixed(FT_Pos v)
{
    return static_cast<float>(v) / 64.0f;
}
} // namespace

struct Font::Impl
{
    std::vector<FT_Face> faces;
    std::vector<int> sizeOf; // pixel size each face is set to

    // A face holds one size at a time, and a request at another size may have changed it since.
    // Remembering the last size avoids resetting it for each glyph.
    void SetSize(std::size_t face, int pixels)
    {
        if (sizeOf[face] == pixels)
            return;
        FT_Set_Pixel_Sizes(faces[face], 0, static_cast<FT_UInt>(pixels));
        sizeOf[face] = pixels;
    }

    ~Impl()
    {
        for (FT_Face f : faces)
            FT_Done_Face(f);
    }
};

Font::Font(const std::vector<std::string>& paths, const std::vector<float>& scales)
    : m_Impl(std::make_unique<Impl>()), m_Paths(paths), m_Scales(scales)
{
    m_Scales.resize(paths.size(), 1.0f);
    if (paths.empty())
        throw Exception("A font needs at least one file.");
    for (const auto& path : paths)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0)
            throw Exception(fmt::format("Font file '{}' could not be read.", path));
        // Stored at once, so that if a later file fails and the constructor throws, the finished
        // m_Impl member still releases this face.
        m_Impl->faces.push_back(face);
        // FaceSize returns at least 1, so 0 never matches and the first SetSize takes effect.
        m_Impl->sizeOf.push_back(0);
    }
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t codepoint) const
{
    return std::any_of(m_Impl->faces.begin(), m_Impl->faces.end(),
                       [&](FT_Face f) { return FT_Get_Char_Index(f, codepoint) != 0; });
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    auto key = std::make_pair(pixelSize, codepoint);
    // The key holds the clamped size, so requests for 600 and 512 share an entry. Map references
    // stay valid as later glyphs are added.
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end())
        return it->second;

    std::size_t face = 0;
    FT_UInt index = 0;
    // Index 0 is FreeType's mark for a missing character, so the search ends at the first face
    // with another value.
    for (std::size_t i = 0; i < m_Impl->faces.size() && index == 0; ++i)
        if ((index = FT_Get_Char_Index(m_Impl->faces[i], codepoint)) != 0)
            face = i;
    // Excluding the question mark itself ends the recursion; if no face has one, index 0 of the
    // first face is drawn.
    if (index == 0 && codepoint != U'?')
    {
        // No face has it: show the question mark in its place.
        Glyph g = GetGlyph(U'?', pixelSize);
        return m_Glyphs.emplace(key, g).first->second;
    }

    Glyph glyph;
    glyph.face = static_cast<int>(face);
    glyph.index = index;
    m_Impl->SetSize(face, FaceSize(face, pixelSize));
    FT_Face f = m_Impl->faces[face];
    // If loading or rendering fails, the glyph keeps page -1 and no advance, and is cached that
    // way without another attempt.
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0 &&
        FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0)
    {
        FT_GlyphSlot slot = f->glyph;
        glyph.advance = FromFixed(slot->advance.x);
        int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
        // bitmap_top counts upwards from the baseline while offsets run downwards, so a top of 20
        // is stored as -20.
        glyph.offset = {static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)};
        glyph.size = {w, h};
        if (w > 0 && h > 0)
        {
            glm::ivec2 at;
            // Only the newest page is tried. A second refusal, on an empty page, means the glyph
            // is too large for any page.
            if (m_Pages.empty() || !m_Pages.back()->Place(w, h, at))
            {
                m_Pages.push_back(std::make_unique<GlyphAtlas>());
                if (!m_Pages.back()->Place(w, h, at))
                    throw Exception(fmt::format("A glyph of {}x{} pixels does not fit an atlas page.", w, h));
            }
            m_Pages.back()->Write(at, w, h, slot->bitmap.buffer, slot->bitmap.pitch);
            glyph.page = static_cast<int>(m_Pages.size()) - 1;
            float s = 1.0f / GlyphAtlas::kSize;
            glyph.uv0 = glm::vec2(at) * s;
            glyph.uv1 = glm::vec2(at + glm::ivec2(w, h)) * s;
        }
    }
    return m_Glyphs.emplace(key, glyph).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right, int pixelSize)
{
    // Glyph indices have meaning only within their own face, so a pair from two faces cannot be
    // looked up.
    if (left.face != right.face)
        return 0;
    auto face = static_cast<std::size_t>(left.face);
    FT_Face f = m_Impl->faces[face];
    if (!FT_HAS_KERNING(f))
        return 0;
    // The kerning distance is scaled to the face's current size, which must match the size the
    // glyphs were drawn at.
    m_Impl->SetSize(face, FaceSize(face, std::clamp(pixelSize, kMinPixels, kMaxPixels)));
    FT_Vector delta{};
    if (FT_Get_Kerning(f, left.index, right.index, FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return FromFixed(delta.x);
}

int Font::FaceSize(std::size_t face, int pixelSize) const
{
    // Scales the fallback faces: 20 pixels at 0.85 becomes 17. The lower limit stops small sizes
    // rounding to 0.
    return std::max(kMinPixels,
                    static_cast<int>(std::lround(static_cast<float>(pixelSize) * m_Scales[face])));
}

FontMetrics Font::Metrics(int pixelSize)
{
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    // Only the first face sets the line metrics, so fallback characters do not change the line
    // height.
    m_Impl->SetSize(0, FaceSize(0, pixelSize));
    const FT_Size_Metrics& m = m_Impl->faces[0]->size->metrics;
    return {FromFixed(m.ascender), FromFixed(m.descender), FromFixed(m.height)};
}

std::string Fonts::Find(const std::string& fileName)
{
    struct Place
    {
        const char* folder;
        const char* package;
    };
    static const Place kPlaces[] = {
        {"/usr/share/fonts/opentype/bebas-neue", "fonts-bebas-neue"},
        {"/usr/share/fonts/truetype/nanum", "fonts-nanum"},
    };
    for (const auto& place : kPlaces)
    {
        auto path = std::filesystem::path(place.folder) / fileName;
        if (std::filesystem::exists(path))
            return path.string();
    }
    // The name's prefix alone picks the package to report, so any other name is reported under the
    // second one.
    const char* package = fileName.starts_with("Bebas") ? kPlaces[0].package : kPlaces[1].package;
    throw Exception(
        fmt::format("Font file '{}' is missing: install the Debian package {}.", fileName, package));
}

// If a file is missing the throw leaves the static unset, and the next call tries again.
Font& Fonts::Display()
{
    // Hangul stands taller than the display face's capitals; 0.85 brings them level.
    static Font font({Find("BebasNeue-Regular.otf"), Find("NanumBarunGothicBold.ttf")}, {1.0f, 0.85f});
    return font;
}

Font& Fonts::Body()
{
    static Font font({Find("NanumBarunGothic.ttf")});
    return font;
}

Font& Fonts::BodyBold()
{
    static Font font({Find("NanumBarunGothicBold.ttf")});
    return font;
}

} // namespace engine
