#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Rect.h"

#include <glm/vec2.hpp>

namespace engine
{
class Renderer2D;
}

namespace engine::ui
{

class Canvas;

/// What drawing a widget needs: the renderer, canvas units to pixels, and the alpha of the
/// canvas groups above it.
struct DrawContext
{
    Renderer2D& renderer;
    float scale = 1;
    float alpha = 1;
    Rect ToPixels(const Rect& r) const { return r.Scaled(scale); }
};

/// The rectangle of a UI object, in canvas units (origin top left, y down), placed on anchors
/// in its parent's rectangle. An object has one widget; the hierarchy is the transform
/// hierarchy. Anchors and pivot are fractions of the parent's rectangle and the widget's own
/// (0,0 top left, 1,1 bottom right). The pivot sits `anchoredPosition` from the anchors'
/// reference point; the size is the anchors' span plus `sizeDelta`.
class Widget : public Component
{
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100, 100};
    /// Whether this widget catches pointers (the topmost under a pointer takes it).
    bool raycastTarget = false;
    /// Children are drawn and hit only inside this rectangle.
    bool clipChildren = false;

    /// Distances of the rectangle's top left and bottom right from the anchor corners.
    glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    void SetAnchors(glm::vec2 min, glm::vec2 max)
    {
        anchorMin = min;
        anchorMax = max;
    }
    /// Stretches over the parent, inset by `inset` on every side.
    void Fill(float inset = 0);
    /// Anchors and pivot at one point of the parent (0..1 each), with this size.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    /// The rectangle from the last layout pass, in canvas units.
    const Rect& GetRect() const { return m_Rect; }
    /// The rectangle in screen pixels.
    Rect ScreenRect() const;
    Canvas* GetCanvas() const;
    Widget* ParentWidget() const;

    /// The size this widget would like in a layout group, in canvas units, given the width it
    /// will have (for text that wraps). By default its own size.
    virtual glm::vec2 PreferredSize(float width) const;
    virtual void Draw(DrawContext&) {}

protected:
    /// After the rectangle is placed, before the children are.
    virtual void OnRectPlaced() {}

private:
    friend class Layout;
    Rect m_Rect;
    bool m_Driven = false;
};

} // namespace engine::ui
