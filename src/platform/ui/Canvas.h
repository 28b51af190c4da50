#pragma once

#include "platform/ui/Widget.h"

#include <vector>

namespace engine::ui
{

/// The root of a UI tree. It covers the screen and scales with it: canvas units are pixels of
/// `referenceResolution`, and the scale follows the screen's width or height or a mix of the
/// two (`matchWidthOrHeight` 0 = width, 1 = height, between them a geometric blend). With the
/// default (height) a 21:9 screen shows more canvas at the sides and a 4:3 one less, so edges
/// hold their content through anchors. Canvases draw in `sortOrder` (higher on top), their
/// widgets in hierarchy order.
class Canvas : public Widget
{
public:
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 1;
    int sortOrder = 0;

    /// Screen pixels per canvas unit, from the last layout pass.
    float ScaleFactor() const { return m_Scale; }
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / m_Scale; }
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return canvas * m_Scale; }

    /// Places this canvas and its widgets for a screen of `screenSize` pixels now.
    void RebuildLayout(glm::vec2 screenSize);
    /// Draws the widgets in hierarchy order (call after `RebuildLayout`).
    void DrawTree(Renderer2D& renderer);

    /// Enabled canvases, bottom first (by sort order, then by when they were enabled).
    static std::vector<Canvas*> All();

    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    float m_Scale = 1;
};

} // namespace engine::ui
