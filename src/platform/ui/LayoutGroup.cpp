/*
 * Works out where a group's children go: in a row, a column or a grid of equal cells. Preferred
 * reports the size the children need, and Arrange hands each child its rectangle through
 * SetChildRect. Both start from the same filtered child list and the same helper (Measure for
 * lines, Columns for grids), so the size asked for and the final placing follow the same rules.
 * Arrange reads the group's own rectangle, so that has to be set first. Lists and sizes are built
 * anew on each call, so nothing here needs invalidating.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

std::vector<Widget*> LayoutGroup::LayoutChildren(Widget& self)
{
    std::vector<Widget*> result;
    for (Transform* child : self.Owner().GetTransform().Children())
    {
        GameObject& c = child->Owner();
        if (!c.ActiveSelf())
            continue;
        auto* w = c.GetComponent<Widget>();
        if (!w)
            continue;
        // A disabled LayoutElement does not count: its ignoreLayout then has no effect and the
        // child is laid out as usual.
        if (auto* e = c.GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout)
            continue;
        result.push_back(w);
    }
    return result;
}

void LayoutGroup::SetChildRect(Widget& child, glm::vec2 position, glm::vec2 size)
{
    Layout::SetRect(child, Rect::FromPosSize(position, size), true);
}

glm::vec2 LayoutGroup::AlignmentFraction() const
{
    // Relies on Alignment being declared row by row, three to a row. MiddleRight is 5: 5 % 3 = 2
    // gives x = 1, and 5 / 3 = 1 gives y = 0.5. Reordering the enum breaks this.
    int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// ---------------------------------------------------------------------------------------------

std::vector<LinearLayoutGroup::Item> LinearLayoutGroup::Measure(Widget& self, float innerWidth,
                                                                float innerHeight)
{
    std::vector<Item> items;
    for (Widget* w : LayoutChildren(self))
    {
        // An axis that the group does not control keeps the child's own sizeDelta.
        glm::vec2 size = w->sizeDelta;
        // The width is settled first: wrapping text needs it to know its height.
        if (childControlWidth)
            size.x = !m_Vertical || !childForceExpandWidth ? Layout::Preferred(*w, innerWidth).x : innerWidth;
        // A column caps the preferred width at its inner width; a row does not, so its children
        // can run past the end.
        if (m_Vertical && childControlWidth && !childForceExpandWidth)
            size.x = std::min(size.x, innerWidth);
        if (childControlHeight)
            size.y = m_Vertical || !childForceExpandHeight ? Layout::Preferred(*w, size.x).y : innerHeight;
        items.push_back({w, size});
    }
    return items;
}

glm::vec2 LinearLayoutGroup::Preferred(Widget& self, float width)
{
    float innerWidth = width - padding.left - padding.right;
    auto items = Measure(self, innerWidth, 0);
    // Index 0 of a vector is x and 1 is y, so the same code serves rows and columns.
    int main = m_Vertical ? 1 : 0;
    int cross = 1 - main;
    glm::vec2 total{0};
    for (auto& item : items)
    {
        total[main] += item.size[main];
        total[cross] = std::max(total[cross], item.size[cross]);
    }
    // The check matters: size() is unsigned, so an empty list would wrap round to a huge gap
    // count.
    if (!items.empty())
        total[main] += spacing * static_cast<float>(items.size() - 1);
    return total + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::Arrange(Widget& self)
{
    const Rect& r = self.GetRect();
    glm::vec2 innerMin = r.min + glm::vec2(padding.left, padding.top);
    glm::vec2 inner = r.Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    auto items = Measure(self, inner.x, inner.y);
    if (items.empty())
        return;
    int main = m_Vertical ? 1 : 0;
    int cross = 1 - main;
    bool expandMain = m_Vertical ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = m_Vertical ? childForceExpandWidth : childForceExpandHeight;
    bool controlMain = m_Vertical ? childControlHeight : childControlWidth;
    bool controlCross = m_Vertical ? childControlWidth : childControlHeight;

    float used = spacing * static_cast<float>(items.size() - 1);
    for (auto& item : items)
        used += item.size[main];
    // Negative when the children need more room than there is; they are then not shrunk.
    float spare = inner[main] - used;
    if (expandMain && spare > 0)
    {
        // Controlled children grow into the room; others keep their size and are spaced out.
        float share = spare / static_cast<float>(items.size());
        for (auto& item : items)
            item.size[main] += controlMain ? share : 0;
        // Room given to controlled children is used up, so the alignment must not shift the line
        // as well. With 300 inside, two children of 100 and spacing 20, spare is 80: each grows to
        // 140 and the line starts at the inner edge.
        spare = controlMain ? 0 : spare;
    }
    glm::vec2 align = AlignmentFraction();
    float cursor = innerMin[main] + std::max(0.0f, spare) * align[main];
    // Spacing stays as set; room left over goes to the alignment.
    float gap = spacing;
    for (auto& item : items)
    {
        if (expandCross && controlCross)
            item.size[cross] = inner[cross];
        glm::vec2 pos;
        pos[main] = cursor;
        // Not held at zero as on the main axis: a centred child larger than the group sticks out
        // equally on both sides.
        pos[cross] = innerMin[cross] + (inner[cross] - item.size[cross]) * align[cross];
        SetChildRect(*item.widget, pos, item.size);
        cursor += item.size[main] + gap;
    }
}

// ---------------------------------------------------------------------------------------------

int GridLayoutGroup::Columns(float innerWidth, std::size_t count) const
{
    // A fixed count wins even when the cells do not fit or there are fewer children than columns.
    if (columns > 0)
        return columns;
    // n cells have only n - 1 gaps, so one gap is added to the width before dividing: width 320,
    // cells 100 and spacing 10 give 330 / 110 = 3. The small addend keeps an exact fit from being
    // rounded down to one column fewer.
    int fit = static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x) + 1e-4f));
    return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

glm::vec2 GridLayoutGroup::Preferred(Widget& self, float width)
{
    std::size_t n = LayoutChildren(self).size();
    float innerWidth = width - padding.left - padding.right;
    // Infinity cannot be converted to int, so a large finite width stands in for it; unless
    // columns is set, the cells then go into a single row.
    int cols = Columns(std::isfinite(innerWidth) ? innerWidth : 1e9f, n);
    // Rounds up, so a part-filled row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows =
        n == 0 ? 0
               : static_cast<int>((n + static_cast<std::size_t>(cols) - 1) / static_cast<std::size_t>(cols));
    int shownCols = std::min(cols, static_cast<int>(n));
    auto span = [](int k, float cell, float gap)
    { return k <= 0 ? 0.0f : static_cast<float>(k) * cell + static_cast<float>(k - 1) * gap; };
    return {span(shownCols, cellSize.x, spacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange(Widget& self)
{
    auto children = LayoutChildren(self);
    if (children.empty())
        return;
    const Rect& r = self.GetRect();
    glm::vec2 innerMin = r.min + glm::vec2(padding.left, padding.top);
    glm::vec2 inner = r.Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    int cols = Columns(inner.x, children.size());
    int rows = static_cast<int>((children.size() + static_cast<std::size_t>(cols) - 1) /
                                static_cast<std::size_t>(cols));
    int shownCols = std::min(cols, static_cast<int>(children.size()));
    glm::vec2 block{static_cast<float>(shownCols) * cellSize.x +
                        static_cast<float>(shownCols - 1) * spacing.x,
                    static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    // The block is aligned as a whole, so a short last row still starts at its left edge. A block
    // larger than the room starts at the inner top left and runs over on the right or below.
    glm::vec2 start = innerMin + glm::max(glm::vec2(0), inner - block) * AlignmentFraction();
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        glm::vec2 pos = start + glm::vec2(col, row) * (cellSize + spacing);
        SetChildRect(*children[i], pos, cellSize);
    }
}

} // namespace engine::ui
