/*
 * Builds the widgets of the settings screen: a page selector above a scrolling column that holds
 * the game, graphics and sound pages. The helpers nest from small to large: a selector or slider
 * sits in a row, rows lie in a panel, panels in a page, and each height is computed from the
 * number of rows. `BuildSettingsPages` puts them together and returns pointers to the labels and
 * controls. It fills in no label and connects no control, and it leaves all three pages in the
 * column, so showing one at a time is up to the code that takes the result.
 */
#include "scenes/SettingsPanels.h"

#include "menus/HorizontalSelector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuKit.h"

#include <string>
#include <vector>

using namespace engine::ui;
using namespace engine::ui::style;
using engine::Transform;
using TessarokGame::CustomUI::HorizontalSelector;

namespace
{
// A row is exactly as high as a touch target, so the arrow buttons fill its height.
constexpr float kRowHeight = kTouchTarget;
constexpr float kRowGap = kSpace3;
constexpr float kPanelPadding = kSpace5;
constexpr float kPanelGap = kSpace4;
/// The width of a row's control, at the row's right end.
constexpr float kControlWidth = 620;

/// A left/right selector in the house style: arrows at the ends, the value between them.
HorizontalSelector& Selector(Transform& parent, const char* name, glm::vec2 size, int entries,
                             float textSize = kButtonSize)
{
    Widget& row = CreateWidget(parent, name);
    row.sizeDelta = size;
    Button& left = CreateButton(row.GetTransform(), "<", false, "Left");
    left.Place({0, 0.5f}, {0, 0}, {kTouchTarget, kTouchTarget});
    Button& right = CreateButton(row.GetTransform(), ">", false, "Right");
    right.Place({1, 0.5f}, {0, 0}, {kTouchTarget, kTouchTarget});
    Text& value = MenuKit::Heading(row.GetTransform(), "Text", textSize);
    // The text gets what the two arrows and a gap beside each leave free. `size.x` must therefore
    // be the real width, even if the caller stretches the row afterwards.
    value.Place({0.5f, 0.5f}, {0, 0}, {size.x - 2 * (kTouchTarget + kSpace3), kTouchTarget});
    value.horizontal = engine::HorizontalAlign::Center;
    value.vertical = engine::VerticalAlign::Middle;
    value.color = kText;
    auto& selector = row.Owner().AddComponent<HorizontalSelector>();
    // One empty string per choice fixes the number of choices now; the texts can be written in
    // later.
    selector.data.assign(static_cast<std::size_t>(entries), "");
    return selector;
}

/// A dark panel of the column holding `rows` rows; the rows go under the returned transform.
Transform& Panel(Transform& column, const char* name, int rows)
{
    Image& panel = CreatePanel(column, name);
    // The same sum as in `PanelHeight`, which sizes the page around the panels; change both
    // together. Three rows take three row heights, two gaps and the padding twice.
    panel.sizeDelta = {0, rows * kRowHeight + (rows - 1) * kRowGap + 2 * kPanelPadding};
    auto& list = panel.Owner().AddComponent<VerticalLayoutGroup>();
    list.padding = Padding::All(kPanelPadding);
    list.padding.left = list.padding.right = kSpace6;
    list.spacing = kRowGap;
    // The rows keep the height they set themselves, which the sum above counts on.
    list.childControlHeight = false;
    return panel.GetTransform();
}

float PanelHeight(int rows)
{
    return rows * kRowHeight + (rows - 1) * kRowGap + 2 * kPanelPadding;
}

/// A row: its label at the left, its control's place at the right.
struct Row
{
    // Both point to widgets under the row's own widget; this struct owns nothing.
    Text* label;
    Transform* control;
};

// `ruled` is false for the first row of a panel, which has no gap above it, and true for the rows
// below.
Row AddRow(Transform& panel, const char* name, bool ruled)
{
    Widget& row = CreateWidget(panel, name);
    row.sizeDelta = {0, kRowHeight};
    if (ruled)
    {
        // A hairline between rows, in the gap above this one.
        Image& rule = MenuKit::Plain(row.GetTransform(), "Rule", kOutline.WithAlpha(0.7f));
        rule.SetAnchors({0, 0}, {1, 0});
        rule.pivot = {0.5f, 0.5f};
        // y grows downwards from the row's top edge, so minus half a gap puts the line in the
        // middle of the space above.
        rule.anchoredPosition = {0, -kRowGap / 2};
        rule.sizeDelta = {0, 2};
    }
    Text& label = MenuKit::Heading(row.GetTransform(), "Label", kButtonSize - 4);
    label.SetAnchors({0, 0}, {1, 1});
    // The label's right edge stops short of the control by a fixed gap, so the two never share
    // space.
    label.SetOffsets({0, 0}, {-(kControlWidth + kSpace5), 0});
    label.vertical = engine::VerticalAlign::Middle;
    label.color = kText;
    Widget& control = CreateWidget(row.GetTransform(), "Control");
    control.Place({1, 0.5f}, {0, 0}, {kControlWidth, kRowHeight});
    return {&label, &control.GetTransform()};
}

// `label` is an output: it is set to the row's text, so that a field of the result can be passed
// in directly.
HorizontalSelector& SelectorRow(Transform& panel, const char* name, bool ruled, int entries, Text*& label)
{
    Row row = AddRow(panel, name, ruled);
    label = row.label;
    HorizontalSelector& selector = Selector(*row.control, "Selector", {kControlWidth, kRowHeight}, entries);
    // Stretches the selector over the control's place; its value text keeps the width worked out
    // from `kControlWidth`.
    selector.Owner().GetComponent<Widget>()->Fill();
    return selector;
}

Slider& SliderRow(Transform& panel, const char* name, bool ruled, Text*& label)
{
    Row row = AddRow(panel, name, ruled);
    label = row.label;
    Slider& slider = CreateSlider(*row.control, "Slider");
    // The whole row's height takes the thumb; the track stays thin.
    slider.SetAnchors({0, 0}, {1, 1});
    // The inset keeps the slider's ends off the row's right edge and off the label.
    slider.SetOffsets({kSpace3, 0}, {-kSpace3, 0});
    slider.handle->sizeDelta = {56, 56};
    // Half the handle's 56, which makes it a circle; change the two together.
    slider.handle->Owner().GetComponent<Image>()->cornerRadius = 28;
    return slider;
}

/// A page: a column of panels, as tall as they are.
Widget& Page(Transform& content, const char* name, const std::vector<int>& panels)
{
    Widget& page = CreateWidget(content, name);
    float height = 0;
    for (int rows : panels)
        height += PanelHeight(rows);
    // The page with panels of one and three rows gets both their heights and one gap. `panels`
    // must not be empty, since its unsigned size less one would wrap round.
    page.sizeDelta = {0, height + kPanelGap * static_cast<float>(panels.size() - 1)};
    auto& column = page.Owner().AddComponent<VerticalLayoutGroup>();
    column.spacing = kPanelGap;
    column.childControlHeight = false;
    return page;
}
} // namespace

SettingsPages BuildSettingsPages(Transform& parent, glm::vec2 position, glm::vec2 size, bool withLanguage)
{
    SettingsPages out;
    Widget& area = CreateWidget(parent, "SettingsPages");
    // The anchor and the pivot are both the middle of the top edge, so `position` is measured from
    // there, on the parent and on the area alike.
    area.Place({0.5f, 0}, position, size);
    area.pivot = {0.5f, 0};

    // Three entries, one for each page built below.
    HorizontalSelector& type =
        Selector(area.GetTransform(), "TypeSelector", {720, kTouchTarget}, 3, kButtonSize + 4);
    type.Owner().GetComponent<Widget>()->Place({0.5f, 0}, {0, 0}, {720, kTouchTarget});
    type.GetTransform().Find("Text")->Owner().GetComponent<Text>()->color = kAccent;
    out.type = &type;

    ScrollView& scroll = CreateScrollView(area.GetTransform(), "Scroll");
    scroll.SetAnchors({0, 0}, {1, 1});
    // Leaves the strip at the top free for the page selector.
    scroll.SetOffsets({0, kTouchTarget + kSpace4}, {0, 0});
    scroll.color = engine::Color::Clear();
    scroll.borderWidth = 0;
    scroll.raycastTarget = true; // a drag anywhere in the column scrolls it
    scroll.viewport->Fill(0);
    Transform& content = ScrollContent(scroll);
    // `ScrollContent` supplies the column with its layout group; the spacing is cleared because
    // the pages bring their own.
    auto* list = content.Owner().GetComponent<VerticalLayoutGroup>();
    list->padding = Padding::All(0);
    list->spacing = 0;
    out.scroll = &scroll;

    // The game page: the language on a panel of its own, then the controls.
    Widget& game = withLanguage ? Page(content, "GamePage", {1, 3}) : Page(content, "GamePage", {3});
    // Must agree with the list given to `Page` above: the panel of one row is counted in the
    // page's height only with a language. Without it, `language` and `languageText` stay null.
    if (withLanguage)
    {
        Transform& panel = Panel(game.GetTransform(), "LanguagePanel", 1);
        out.language = &SelectorRow(panel, "Language", false, 2, out.languageText);
        // The languages name themselves, in every language.
        out.language->data = {"English", "한국어"};
    }
    // The 3 here is the same 3 as in the page's list and must equal the number of rows added
    // below.
    Transform& controls = Panel(game.GetTransform(), "ControlsPanel", 3);
    out.fireMode = &SelectorRow(controls, "FireMode", false, 2, out.fireModeText);
    out.sensitivity = &SliderRow(controls, "CameraSensitivity", true, out.sensitivityText);
    // The range is set here and not the value, which the code that knows the stored setting has to
    // supply.
    out.sensitivity->minValue = kMinCameraSensitivity;
    out.sensitivity->maxValue = kMaxCameraSensitivity;
    Row layout = AddRow(controls, "ButtonLayout", true);
    out.layoutText = layout.label;
    // Takes a row's control place without a selector or slider, and fills it whole.
    out.layoutButton = &CreateButton(*layout.control, "", false, "CustomizeButton");
    out.layoutButton->Fill();
    out.gamePage = &game.Owner();

    Widget& graphics = Page(content, "GraphicsPage", {4});
    Transform& video = Panel(graphics.GetTransform(), "GraphicsPanel", 4);
    // The entry counts fix how many texts each selector can take: five for quality, three for
    // distance, two for each of the switches.
    out.quality = &SelectorRow(video, "Quality", false, 5, out.qualityText);
    out.distance = &SelectorRow(video, "RenderingDistance", true, 3, out.distanceText);
    out.antiAliasing = &SelectorRow(video, "AntiAliasing", true, 2, out.antiAliasingText);
    out.vSync = &SelectorRow(video, "VSync", true, 2, out.vSyncText);
    out.graphicsPage = &graphics.Owner();

    Widget& volume = Page(content, "VolumePage", {2});
    Transform& sound = Panel(volume.GetTransform(), "SoundPanel", 2);
    // Both volume sliders keep the range `CreateSlider` gives them.
    out.music = &SliderRow(sound, "MusicVolume", false, out.musicText);
    out.sfx = &SliderRow(sound, "SfxVolume", true, out.sfxText);
    out.volumePage = &volume.Owner();
    return out;
}
