/*
 * Checks the rectangles that anchors, layout groups, size fitters and text measuring produce. Each
 * test builds widgets under the fixture's root canvas, sets a screen size or forces a layout pass,
 * and only then reads the results. Rectangles are in canvas units with y growing downwards, while
 * ScreenRect and text layouts are in pixels; the root's ScaleFactor converts between the two.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace
{
// Compares the four edges one by one with a small tolerance for rounding; what tells which widget
// or screen failed.
void ExpectRect(const Rect& actual, Rect expected, const std::string& what)
{
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << what;
}
} // namespace

TEST_F(UiTest, AnchorsHoldEdgesFrom4To3To21To9)
{
    Widget& corner = CreateWidget(RootT(), "Corner");
    // Anchors and pivot share the top right corner, so the position moves that corner itself. On a
    // canvas W wide the right edge is at W - 24 and the left edge at W - 24 - 200 = W - 224.
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 0};
    corner.anchoredPosition = {-24, 24};
    corner.sizeDelta = {200, 100};
    Widget& bar = CreateWidget(RootT(), "Bar");
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    // Both anchors lie on the bottom edge, so the y offsets count from 1080: 1080 - 80 = 1000 and
    // 1080 - 16 = 1064. In x the bar stretches, 16 units in from each side.
    bar.SetOffsets({16, -80}, {-16, -16});
    Widget& panel = CreateWidget(RootT(), "Panel");
    // Nothing but the size is set, so this relies on default anchors in the centre: 540 - 300 =
    // 240 to 540 + 300 = 840 in height.
    panel.sizeDelta = {800, 600};
    Widget& inner = CreateWidget(panel.GetTransform(), "Inner");
    inner.Fill(20);

    struct Case
    {
        glm::vec2 screen;
        float scale;
        float width; // canvas units; the height stays 1080
    };
    // The scale follows the height, and the width takes what is left: 768 / 1080 is about 0.711,
    // and 1024 / 0.711 gives 1440 units.
    const Case cases[] = {
        {{1024, 768}, 768.0f / 1080, 1440}, {{1920, 1080}, 1, 1920}, {{2560, 1080}, 1, 2560}};
    for (const auto& c : cases)
    {
        Screen(c.screen);
        std::string what = fmt::format("{}x{}", c.screen.x, c.screen.y);
        EXPECT_NEAR(Root().ScaleFactor(), c.scale, 1e-5f) << what;
        ExpectRect(Root().GetRect(), {{0, 0}, {c.width, 1080}}, what);
        ExpectRect(corner.GetRect(), {{c.width - 224, 24}, {c.width - 24, 124}}, what);
        ExpectRect(bar.GetRect(), {{16, 1000}, {c.width - 16, 1064}}, what);
        ExpectRect(panel.GetRect(), {{c.width / 2 - 400, 240}, {c.width / 2 + 400, 840}}, what);
        ExpectRect(inner.GetRect(), {{c.width / 2 - 380, 260}, {c.width / 2 + 380, 820}}, what);
        ExpectRect(corner.ScreenRect(), corner.GetRect().Scaled(c.scale), what);
    }

    // Matching the width, or a blend: a 2560×1080 screen matched on width is 1920×810 units.
    Root().matchWidthOrHeight = 0;
    Screen({2560, 1080});
    ExpectRect(Root().GetRect(), {{0, 0}, {1920, 810}}, "match width");
    // The blend is a geometric mean of the two scales: the square root of 0.533 × 0.711 is about
    // 0.616, where a plain average would give 0.622.
    Root().matchWidthOrHeight = 0.5f;
    Screen({1024, 768});
    EXPECT_NEAR(Root().ScaleFactor(), std::sqrt((1024.0f / 1920) * (768.0f / 1080)), 1e-5f);
}

TEST_F(UiTest, LayoutGroupsPlaceTheirChildrenAndFittersSizeToThem)
{
    Widget& column = CreateWidget(RootT(), "Column");
    column.anchorMin = column.anchorMax = column.pivot = {0, 0};
    // The fitter replaces the height of 0 by padding, children and spacing: 10 + 50 + 5 + 30 + 10
    // = 105.
    column.sizeDelta = {400, 0};
    auto& list = column.Owner().AddComponent<VerticalLayoutGroup>();
    list.padding = Padding::All(10);
    list.spacing = 5;
    list.childControlHeight = false;
    column.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Widget& a = CreateWidget(column.GetTransform(), "A");
    // Only the height of 50 survives. The group controls the width and stretches A to 400 - 2 × 10
    // = 380.
    a.sizeDelta = {50, 50};
    Widget& hidden = CreateWidget(column.GetTransform(), "Hidden");
    // An inactive child takes neither room nor spacing, so B starts at 10 + 50 + 5 = 65.
    hidden.Owner().SetActive(false);
    Widget& b = CreateWidget(column.GetTransform(), "B");
    b.sizeDelta = {50, 30};
    Widget& loose = CreateWidget(column.GetTransform(), "Loose");
    loose.Owner().AddComponent<LayoutElement>().ignoreLayout = true;
    // Anchored to the bottom right corner, so its place also shows that anchors are applied to the
    // fitted height: 105 - 10 = 95.
    loose.Place({1, 1}, {0, 0}, {10, 10});

    Widget& row = CreateWidget(RootT(), "Row");
    row.Place({0, 0}, {0, 500}, {400, 100});
    auto& h = row.Owner().AddComponent<HorizontalLayoutGroup>();
    // The children take 100 + 20 + 60 = 180 of 400 units, and half of the remaining 220 puts R1 at
    // x = 110. Each child is centred on y = 550 by its own height.
    h.childAlignment = Alignment::MiddleCenter;
    h.spacing = 20;
    h.childControlWidth = h.childControlHeight = false;
    Widget& r1 = CreateWidget(row.GetTransform(), "R1");
    r1.sizeDelta = {100, 40};
    Widget& r2 = CreateWidget(row.GetTransform(), "R2");
    r2.sizeDelta = {60, 80};

    Widget& grid = CreateWidget(RootT(), "Grid");
    grid.Place({0, 0}, {1000, 0}, {340, 0});
    auto& g = grid.Owner().AddComponent<GridLayoutGroup>();
    // Three columns need 3 × 100 + 2 × 10 = 320 of the 340 units; a fourth would need 430. Seven
    // cells then make three rows, 3 × 50 + 2 × 10 = 170 high. Cell 4 is the second in the second
    // row, at x = 1000 + 110 and y = 60.
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    grid.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<Widget*> cells;
    cells.reserve(7);
    for (int i = 0; i < 7; ++i)
        cells.push_back(&CreateWidget(grid.GetTransform(), "Cell"));

    ForceRebuildLayout();
    ExpectRect(a.GetRect(), {{10, 10}, {390, 60}}, "A fills the width inside the padding");
    ExpectRect(b.GetRect(), {{10, 65}, {390, 95}},
               "B follows after the spacing; inactive children take no room");
    ExpectRect(column.GetRect(), {{0, 0}, {400, 105}}, "the fitter sizes the column to its children");
    ExpectRect(loose.GetRect(), {{390, 95}, {400, 105}}, "an ignored child keeps its anchors");
    ExpectRect(r1.GetRect(), {{110, 530}, {210, 570}}, "the row is centred");
    ExpectRect(r2.GetRect(), {{230, 510}, {290, 590}}, "R2");
    ExpectRect(cells[4]->GetRect(), {{1110, 60}, {1210, 110}}, "three columns fit 340 units");
    ExpectRect(grid.GetRect(), {{1000, 0}, {1340, 170}}, "three rows");
}

TEST_F(UiTest, TextMeasuresForLayoutAndShrinksToFit)
{
    Widget& column = CreateWidget(RootT(), "Column");
    column.Place({0, 0}, {0, 0}, {300, 0});
    auto& list = column.Owner().AddComponent<VerticalLayoutGroup>();
    column.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Text& text = CreateText(column.GetTransform(), "one two three four five six seven eight nine ten", 30);
    (void)list;
    ForceRebuildLayout();
    const TextLayout& layout = text.Layout();
    ASSERT_GT(layout.lines.size(), 1u) << "the text wraps at the column's width";
    // The text is measured in pixels and rounded up to a whole pixel before it is turned back into
    // canvas units. The column has no padding and one child, so its height is exactly that of the
    // text.
    EXPECT_NEAR(column.GetRect().Height(), std::ceil(layout.size.y) / Root().ScaleFactor(), 0.01f);
    for (float w : layout.lineWidths)
        EXPECT_LE(w, 300 * Root().ScaleFactor() + 0.5f);

    // Best fit steps the size down until the text fits its rectangle.
    Text& title = CreateText(RootT(), "A VERY LONG TITLE FOR A SMALL BOX", 80);
    title.Place({0, 0}, {0, 600}, {400, 90});
    // Without wrapping, the only way for the title to fit into the width of 400 is a smaller font.
    title.wrap = false;
    title.bestFit = true;
    title.minFontSize = 12;
    ForceRebuildLayout();
    float fitted = title.FittedFontSize();
    // Strictly below 80, so the test fails if no shrinking took place at all; the minimum of 12 is
    // the floor.
    EXPECT_LT(fitted, 80);
    EXPECT_GE(fitted, 12);
    EXPECT_LE(title.Layout().size.x, 400 * Root().ScaleFactor() + 0.5f);
}
