#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/TextLayout.h"

#include <string>

namespace engine
{

class Font;

/// Text in the world: signs on walls, floating point pop-ups. Lies in its object's XY plane and
/// reads from its -Z side (a reader looking along +Z), or always faces the camera. Laid out with
/// the interface's text layout, so it wraps, aligns and knows colour tags the same way.
class TextMesh : public Component
{
public:
    std::string text;
    /// The display face when null; must outlive the text.
    Font* font = nullptr;
    /// Height of one line in metres.
    float characterSize = 0.5f;
    Color color = Color::White();
    HorizontalAlign alignment = HorizontalAlign::Center;
    /// Where the object's origin sits on the block: top, middle or bottom.
    VerticalAlign anchor = VerticalAlign::Middle;
    /// Metres; 0 never wraps.
    float wrapWidth = 0;
    bool richText = true;
    /// Turns to the camera every frame (pop-ups); otherwise fixed to the object (signs).
    bool faceCamera = false;
    /// Drawn over the world (never hidden by walls).
    bool overlay = false;

    /// Layout in pixels of `kPixelSize`, remade when the text or its settings change.
    const TextLayout& Layout();
    /// Metres per layout pixel.
    float WorldScale();

    static constexpr int kPixelSize = 64;

    void OnEnable() override;
    void OnDisable() override;

private:
    TextLayout m_Layout;
    std::string m_LaidText;
    const Font* m_LaidFont = nullptr;
    float m_LaidWrap = -1;
    HorizontalAlign m_LaidAlign = HorizontalAlign::Left;
    bool m_LaidRich = true;
    Color m_LaidColor;
    float m_LineHeight = 1;
};

} // namespace engine
