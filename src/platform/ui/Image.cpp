/*
 * Draws a widget's rectangle in the first of four ways that applies: a picture, a gradient to the
 * bottom, a gradient to the right, or a plain or rounded rectangle. The context's alpha fades the
 * colours first, and its scale turns canvas units into pixels.
 */
#include "platform/ui/Image.h"

#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace engine::ui
{

void Image::Draw(DrawContext& ctx)
{
    Color c = DrawColor();
    // A colour alpha of 0.8 under a context alpha of 0.5 draws at 0.4.
    c.a *= ctx.alpha;
    Color border = borderColor.WithAlpha(borderColor.a * ctx.alpha);
    // A gradient may fade in from nothing: it is skipped only when both its ends are clear.
    const float far = gradientBottom ? gradientBottom->a : gradientRight ? gradientRight->a : 0.0f;
    if (c.a <= 0 && border.a <= 0 && far * ctx.alpha <= 0)
        return;
    Rect r = ctx.ToPixels(GetRect());
    float radius = cornerRadius * ctx.scale;
    float bw = borderWidth * ctx.scale;
    Renderer2D& renderer = ctx.renderer;
    const Texture* picture = sprite ? sprite->GetTexture().get() : texture.get();
    if (picture)
    {
        const Texture& texture = *picture;
        // One non-zero slice border is enough to select the nine-slice draw, which takes neither
        // `uv` nor the corner radius.
        if (slices != glm::vec4(0))
            renderer.DrawNineSlice(texture, r, slices, c, ctx.scale);
        else
            renderer.DrawTexture(texture, r, c, uv, radius);
        if (bw > 0 && border.a > 0)
            renderer.DrawRoundedRect(r, radius, Color::Clear(), bw, border);
        return;
    }
    if (gradientBottom)
    {
        Color bottom = gradientBottom->WithAlpha(gradientBottom->a * ctx.alpha);
        renderer.DrawVerticalGradient(r, c, bottom);
        return;
    }
    if (gradientRight)
    {
        Color right = gradientRight->WithAlpha(gradientRight->a * ctx.alpha);
        renderer.DrawGradient(r, c, right, right, c);
        return;
    }
    if (radius > 0 || bw > 0)
        renderer.DrawRoundedRect(r, radius, c, bw, border);
    else
        renderer.DrawRect(r, c);
}

} // namespace engine::ui
