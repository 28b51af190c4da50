/*
 * Loads the sprite's texture on first use.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace engine
{

const std::shared_ptr<Texture>& Sprite::GetTexture() const
{
    if (!m_Texture && !m_Failed)
    {
        // Set before loading, so a throw leaves it set.
        m_Failed = true;
        m_Texture = Texture::FromPng(m_Path);
        m_Failed = false;
    }
    return m_Texture;
}

} // namespace engine
