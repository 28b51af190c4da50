#pragma once

#include "platform/ui/Widget.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>

namespace engine
{
class Texture;
class Sprite;
} // namespace engine

namespace engine::ui
{

/// A coloured rectangle, optionally textured, with round corners and a border. Catches
/// pointers by default.
class Image : public Widget
{
public:
    Image() { raycastTarget = true; }

    Color color = Color::White();
    /// When set, the colour fades to this at the bottom.
    std::optional<Color> gradientBottom;
    /// When set (and `gradientBottom` is not), the colour fades to this at the right.
    std::optional<Color> gradientRight;
    std::shared_ptr<Texture> texture;
    /// A picture drawn in place of `texture` when set.
    std::shared_ptr<const Sprite> sprite;
    /// The part of the texture shown (0..1, top left origin).
    Rect uv{{0, 0}, {1, 1}};
    /// Nine-slice borders in texture pixels (left, top, right, bottom); zero draws it whole.
    glm::vec4 slices{0};
    /// In canvas units.
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = Color::Clear();

    void Draw(DrawContext& ctx) override;

protected:
    /// The colour drawn this frame; controls tint it for their state.
    virtual Color DrawColor() const { return color; }
};

} // namespace engine::ui
