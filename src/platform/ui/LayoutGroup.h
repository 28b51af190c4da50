#pragma once

#include "platform/core/Component.h"
#include "platform/render/Rect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine::ui
{

class Widget;

struct Padding
{
    float left = 0, right = 0, top = 0, bottom = 0;
    static Padding All(float p) { return {p, p, p, p}; }
};

enum class Alignment
{
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// Places the active children of its object's widget; those children's own anchors are then
/// ignored. Runs in every layout pass.
class LayoutGroup : public Component
{
public:
    Padding padding;
    Alignment childAlignment = Alignment::TopLeft;

    /// The size the children need with padding, given the width the group will have.
    virtual glm::vec2 Preferred(Widget& self, float width) = 0;
    virtual void Arrange(Widget& self) = 0;

protected:
    /// Active children with a widget that do not ignore layout, in hierarchy order.
    static std::vector<Widget*> LayoutChildren(Widget& self);
    static void SetChildRect(Widget& child, glm::vec2 position, glm::vec2 size);
    /// 0, 0.5 or 1 along x and y for the alignment.
    glm::vec2 AlignmentFraction() const;
};

/// A row or a column. A controlled size is the child's preferred size; force-expand shares
/// the room left over (along the line) or fills the cross direction.
class LinearLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;

    glm::vec2 Preferred(Widget& self, float width) override;
    void Arrange(Widget& self) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    struct Item
    {
        Widget* widget;
        glm::vec2 size;
    };
    std::vector<Item> Measure(Widget& self, float innerWidth, float innerHeight);
    bool m_Vertical;
};

class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false)
    {
        childForceExpandWidth = false;
        childForceExpandHeight = true;
    }
};

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup
{
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0};
    /// Columns; 0 fits as many as the width allows.
    int columns = 0;

    glm::vec2 Preferred(Widget& self, float width) override;
    void Arrange(Widget& self) override;

private:
    int Columns(float innerWidth, std::size_t count) const;
};

/// Sizes its object's widget to its preferred size along the chosen axes.
class ContentSizeFitter : public Component
{
public:
    enum class Fit
    {
        Unconstrained,
        PreferredSize
    };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

/// Overrides what a layout group reads from its object: preferred sizes (negative: not set)
/// and whether the group leaves it alone.
class LayoutElement : public Component
{
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

/// The layout pass: places widgets on their anchors from the root down, lets groups place
/// their children and fitters size their objects.
class Layout
{
public:
    static void Place(Widget& widget, const Rect& parent);
    static glm::vec2 Preferred(Widget& widget, float width);
    /// Where the widget's anchors put it inside `parent`.
    static Rect FromAnchors(const Widget& widget, const Rect& parent);
    /// Sets a rectangle directly; `driven` keeps the anchors from replacing it in this pass.
    static void SetRect(Widget& widget, const Rect& rect, bool driven);
};

} // namespace engine::ui
