/*
 * Creates GPU textures from raw pixels or PNG files, and offscreen targets that draw into such a
 * texture. A PNG is decoded to RGBA and then takes the same path as raw pixels. Every call here
 * that makes or frees a GL object needs the context to be current. The stb_image code is compiled
 * here, for PNG only.
 */
#include "platform/render/Texture.h"

#include "platform/core/Errors.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine
{

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             bool smooth)
{
    // Checked before any GL call, so a throw leaks nothing. A 2x3 image needs 24 bytes; a longer
    // span is accepted and its tail ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw Exception(fmt::format("A {}x{} texture needs {} bytes of pixels, not {}.", width, height,
                                    width * height * 4, rgba.size()));
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // There is no mipmap chain, and GL's default minifying filter expects one, so the filter must
    // be set for the texture to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<Texture>(new Texture(handle, width, height));
}

std::shared_ptr<Texture> Texture::FromPng(const std::string& path, bool smooth)
{
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA output; channels receives the file's own count and must not be used
    // to size the buffer.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels)
        throw Exception(fmt::format("Picture '{}' could not be read: {}.", path, stbi_failure_reason()));
    std::span<const std::uint8_t> data(pixels, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    try
    {
        auto texture = FromPixels(w, h, data, smooth);
        stbi_image_free(pixels);
        return texture;
    }
    catch (...)
    {
        // The decoded pixels belong to this function, so they are freed on both the normal and the
        // throwing path.
        stbi_image_free(pixels);
        throw;
    }
}

Texture::~Texture()
{
    if (m_Handle)
        glDeleteTextures(1, &m_Handle);
}

RenderTarget::RenderTarget(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw Exception(fmt::format("A render target cannot be {}x{}.", width, height));
    GLuint color = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // From here the shared pointer owns the colour texture, so a later throw frees it without an
    // explicit delete.
    m_Color = std::shared_ptr<Texture>(new Texture(color, width, height));
    m_Color->m_FlippedY = true;

    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        // A constructor that throws never runs its own destructor, so the framebuffer and depth
        // buffer are deleted by hand.
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_Depth);
        throw Exception(
            fmt::format("The {}x{} render target is incomplete (status 0x{:x}).", width, height, status));
    }
}

// The colour texture is released through its shared pointer and can outlive the target if someone
// else still holds it.
RenderTarget::~RenderTarget()
{
    if (m_Framebuffer)
        glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Depth)
        glDeleteRenderbuffers(1, &m_Depth);
}

} // namespace engine
