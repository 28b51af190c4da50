#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine
{

/// An RGBA image on the GPU. Made and freed only while the drawing context lives: drop every
/// texture before the window that made the context closes.
class Texture
{
public:
    /// From straight-alpha RGBA bytes, top row first.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                               bool smooth = true);
    /// From a PNG file; throws `Exception` naming the file when it cannot be read.
    static std::shared_ptr<Texture> FromPng(const std::string& path, bool smooth = true);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    glm::vec2 Size() const { return {m_Width, m_Height}; }
    unsigned Handle() const { return m_Handle; }
    /// Texture rows run bottom-up (render targets): drawing flips them.
    bool FlippedY() const { return m_FlippedY; }

private:
    friend class RenderTarget;
    Texture(unsigned handle, int width, int height) : m_Handle(handle), m_Width(width), m_Height(height) {}
    unsigned m_Handle = 0;
    int m_Width = 0;
    int m_Height = 0;
    bool m_FlippedY = false;
};

/// An offscreen surface to draw into; its colour is a texture that can be drawn or read back.
class RenderTarget
{
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return m_Color->Width(); }
    int Height() const { return m_Color->Height(); }
    const std::shared_ptr<Texture>& ColorTexture() const { return m_Color; }
    unsigned Framebuffer() const { return m_Framebuffer; }

private:
    std::shared_ptr<Texture> m_Color;
    unsigned m_Framebuffer = 0;
    unsigned m_Depth = 0;
};

} // namespace engine
