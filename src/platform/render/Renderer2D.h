#pragma once

#include "platform/core/Color.h"
#include "platform/render/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class RenderTarget;
class Texture;
struct TextLayout;

/// Batched 2D drawing with OpenGL ES 3.0, in pixels of the target, origin top left, y down.
/// Shapes are drawn with antialiased edges; solid shapes join any batch, textured ones break
/// it when the texture changes. Needs a current context for its whole life. It keeps a texture
/// for each glyph atlas page it has drawn, so every font it draws must outlive it (the faces of
/// `Fonts` live for the process).
class Renderer2D
{
public:
    Renderer2D();
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    /// Starts drawing into the window's surface of `size` pixels, or into `target`.
    void Begin(glm::ivec2 size, RenderTarget* target = nullptr);
    /// Draws what is batched; the target stays bound for reading back.
    void End();
    void Clear(Color color);
    glm::ivec2 TargetSize() const { return m_Size; }

    void DrawRect(const Rect& rect, Color color);
    /// Colours at the top left, top right, bottom right and bottom left corners.
    void DrawGradient(const Rect& rect, Color topLeft, Color topRight, Color bottomRight, Color bottomLeft);
    void DrawVerticalGradient(const Rect& rect, Color top, Color bottom)
    {
        DrawGradient(rect, top, top, bottom, bottom);
    }
    /// A rectangle with round corners of `radius` pixels and an inner border `borderWidth` wide.
    void DrawRoundedRect(const Rect& rect, float radius, Color fill, float borderWidth = 0,
                         Color border = Color::Clear());
    /// `uv` picks the part of the texture (0..1, top left origin); `radius` rounds its corners.
    void DrawTexture(const Texture& texture, const Rect& rect, Color tint = Color::White(),
                     const Rect& uv = {{0, 0}, {1, 1}}, float radius = 0);
    /// Corners keep their size, edges and middle stretch. `borders` are left, top, right and
    /// bottom in texture pixels, drawn `scale` times as large.
    void DrawNineSlice(const Texture& texture, const Rect& rect, glm::vec4 borders,
                       Color tint = Color::White(), float scale = 1);
    /// Text laid out at this target's pixel size, its box's top left at `topLeft`.
    void DrawText(const TextLayout& layout, glm::vec2 topLeft, float alpha = 1);

    /// Clips what follows to `rect`, within the clip already in force.
    void PushClip(const Rect& rect);
    void PopClip();
    /// The clip in force; the whole target when none.
    Rect CurrentClip() const;

    /// The target's pixels, straight RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels();
    /// Writes the target as a PNG; throws `Exception` when the file cannot be written.
    void SaveScreenshot(const std::string& path);

    int DrawCalls() const { return m_DrawCalls; }

private:
    struct Vertex;
    struct Impl;
    void Quad(const Rect& rect, const Rect& uv, const Color (&colors)[4], unsigned texture, int mode,
              float radius, float borderWidth, Color border, bool shaped);
    void Flush();
    void ApplyClip();

    std::unique_ptr<Impl> m_Impl;
    glm::ivec2 m_Size{0};
    std::vector<Rect> m_Clips;
    int m_DrawCalls = 0;
};

} // namespace engine
