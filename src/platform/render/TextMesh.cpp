/*
 * Keeps world text in a cached pixel layout and gives the scale that turns layout pixels into
 * metres. While enabled, the component sits in the shared registry's text list. Layout calls
 * WorldScale, which reads the font's line height.
 */
#include "platform/render/TextMesh.h"

#include "platform/render/Font.h"
#include "platform/render/RenderRegistry.h"

namespace engine
{

void TextMesh::OnEnable()
{
    RenderRegistry::Add(RenderRegistry::Get().textMeshes, this);
}

void TextMesh::OnDisable()
{
    RenderRegistry::Remove(RenderRegistry::Get().textMeshes, this);
}

const TextLayout& TextMesh::Layout()
{
    Font& f = font ? *font : Fonts::Display();
    // Wrapping happens in layout pixels: 2 metres at 0.00625 metres per pixel gives 320. A zero
    // characterSize would make the scale zero, so it skips the division.
    float wrap = characterSize > 0 ? wrapWidth / WorldScale() : 0;
    if (m_LaidText != text || m_LaidFont != &f || m_LaidWrap != wrap || m_LaidAlign != alignment ||
        m_LaidRich != richText || !(m_LaidColor == color))
    {
        TextSettings s;
        s.pixelSize = kPixelSize;
        s.wrapWidth = wrap;
        s.horizontal = alignment;
        s.richText = richText;
        s.color = color;
        m_Layout = LayoutText(f, text, s);
        m_LaidText = text;
        m_LaidFont = &f;
        m_LaidWrap = wrap;
        m_LaidAlign = alignment;
        m_LaidRich = richText;
        m_LaidColor = color;
    }
    return m_Layout;
}

float TextMesh::WorldScale()
{
    if (m_LineHeight <= 1)
    {
        Font& f = font ? *font : Fonts::Display();
        m_LineHeight = std::max(f.Metrics(kPixelSize).lineHeight, 1.0f);
    }
    return characterSize / m_LineHeight;
}

} // namespace engine
