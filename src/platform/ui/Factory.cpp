/*
 * Builds ready-made controls by creating child objects, adding their components and setting style
 * values, then storing the parts that a control works with in its fields. Child makes each object
 * below a canvas in its parent's scene, and Label, CreateText and CreateWidget are reused by the
 * larger builders. Those larger builders open a BuildScope first, so that creation steps wait
 * until the parts are wired.
 */
#include "platform/ui/Factory.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine::ui
{
namespace
{
/// Holds back creation steps until the control is wired.
using Build = BuildScope;

GameObject& Child(Transform& parent, const std::string& name)
{
    return parent.Owner().GetScene().CreateObject(name, &parent);
}

// The label covers its whole parent at first; callers then narrow it with SetOffsets.
Text& Label(Transform& parent, const std::string& text, float size, Font& font, HorizontalAlign h)
{
    Text& t = CreateText(parent, text, size, &font, "Label");
    t.Fill();
    t.horizontal = h;
    t.vertical = VerticalAlign::Middle;
    t.wrap = false;
    return t;
}
} // namespace

Canvas& CreateCanvas(Scene& scene, const std::string& name)
{
    return scene.CreateObject(name).AddComponent<Canvas>();
}

Widget& CreateWidget(Transform& parent, const std::string& name)
{
    return Child(parent, name).AddComponent<Widget>();
}

Image& CreatePanel(Transform& parent, const std::string& name)
{
    Image& panel = Child(parent, name).AddComponent<Image>();
    panel.color = style::kPanel;
    panel.cornerRadius = style::kCornerRadius;
    panel.borderWidth = style::kBorderWidth;
    panel.borderColor = style::kOutline;
    return panel;
}

Text& CreateText(Transform& parent, const std::string& text, float size, Font* font, const std::string& name)
{
    Text& t = Child(parent, name).AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.font = font;
    t.color = style::kText;
    return t;
}

Button& CreateButton(Transform& parent, const std::string& label, bool primary, const std::string& name)
{
    // Must come before the component is added and live to the end of the function: without it,
    // creation steps could run before the colours and label below are set.
    Build build;
    Button& b = Child(parent, name).AddComponent<Button>();
    b.sizeDelta = {360, style::kTouchTarget};
    b.cornerRadius = style::kCornerRadius;
    b.swapColors = true;
    if (primary)
        b.colors = {style::kAccent, style::kAccentHover, style::kAccentPressed, style::kDisabled};
    else
    {
        b.colors = {style::kPanelRaised, style::kPanelHover, style::kPanelPressed, style::kDisabled};
        b.borderWidth = style::kBorderWidth;
        b.borderColor = style::kOutline;
    }
    Text& t = Label(b.GetTransform(), label, style::kButtonSize, Fonts::Display(), HorizontalAlign::Center);
    t.color = primary ? style::kTextOnAccent : style::kText;
    t.SetOffsets({style::kSpace3, 0}, {-style::kSpace3, 0});
    t.bestFit = true;
    t.minFontSize = style::kSmallSize;
    return b;
}

Toggle& CreateToggle(Transform& parent, const std::string& label, const std::string& name)
{
    Build build;
    Toggle& toggle = Child(parent, name).AddComponent<Toggle>();
    toggle.sizeDelta = {420, style::kTouchTarget};
    toggle.color = Color::Clear(); // the row itself only catches the pointer
    toggle.swapColors = false;
    Image& box = Child(toggle.GetTransform(), "Box").AddComponent<Image>();
    // Box and check mark don't take hits, so a press on them lands on the row, whose clear image
    // lies behind them.
    box.raycastTarget = false;
    box.Place({0, 0.5f}, {0, 0}, {64, 64});
    box.color = style::kPanelRaised;
    box.cornerRadius = 10;
    box.borderWidth = style::kBorderWidth;
    box.borderColor = style::kOutline;
    Image& mark = Child(box.GetTransform(), "Checkmark").AddComponent<Image>();
    mark.raycastTarget = false;
    // An inset of 12 on each side leaves a 40 by 40 mark in the 64 by 64 box.
    mark.Fill(12);
    mark.color = style::kAccent;
    mark.cornerRadius = 6;
    toggle.graphic = &mark;
    Text& t = Label(toggle.GetTransform(), label, style::kBodySize, Fonts::Body(), HorizontalAlign::Left);
    // The text starts after the box, so this 64 must follow the box width set above.
    t.SetOffsets({64 + style::kSpace3, 0}, {0, 0});
    return toggle;
}

Slider& CreateSlider(Transform& parent, const std::string& name)
{
    Build build;
    Slider& slider = Child(parent, name).AddComponent<Slider>();
    slider.sizeDelta = {480, 64};
    slider.color = Color::Clear(); // the full height catches the thumb; the track is drawn thinner
    Image& track = Child(slider.GetTransform(), "Track").AddComponent<Image>();
    track.raycastTarget = false;
    // The anchors spread across x and meet at half height in y, so the width follows the slider
    // and the height is just `sizeDelta.y`: 480 by 12 at the default size.
    track.anchorMin = {0, 0.5f};
    track.anchorMax = {1, 0.5f};
    track.sizeDelta = {0, 12};
    track.color = style::kPanelRaised;
    track.cornerRadius = 6;
    Image& fill = Child(track.GetTransform(), "Fill").AddComponent<Image>();
    fill.raycastTarget = false;
    // Starts with zero width, as both x anchors are 0. Raising `anchorMax.x` widens it: at 0.25 it
    // covers 120 units of a 480 wide track.
    fill.anchorMin = {0, 0};
    fill.anchorMax = {0, 1};
    fill.pivot = {0, 0.5f};
    fill.sizeDelta = {0, 0};
    fill.color = style::kAccent;
    fill.cornerRadius = 6;
    Image& handle = Child(slider.GetTransform(), "Handle").AddComponent<Image>();
    handle.raycastTarget = false;
    // Both anchors are one point, so the size stays 44 by 44 whatever the slider's, and the radius
    // of 22 makes it a circle. As a later sibling of the track it is drawn on top.
    handle.anchorMin = {0, 0.5f};
    handle.anchorMax = {0, 0.5f};
    handle.sizeDelta = {44, 44};
    handle.color = style::kText;
    handle.cornerRadius = 22;
    handle.borderWidth = 4;
    handle.borderColor = style::kAccent;
    slider.fill = &fill;
    slider.handle = &handle;
    return slider;
}

ScrollView& CreateScrollView(Transform& parent, const std::string& name)
{
    Build build;
    ScrollView& view = Child(parent, name).AddComponent<ScrollView>();
    view.color = style::kPanel;
    view.cornerRadius = style::kCornerRadius;
    view.borderWidth = style::kBorderWidth;
    view.borderColor = style::kOutline;
    Widget& viewport = CreateWidget(view.GetTransform(), "Viewport");
    viewport.Fill(style::kSpace2);
    // Clipping also limits hits: Raycast doesn't look below this widget for points outside it, so
    // rows scrolled out of view can't be pressed.
    viewport.clipChildren = true;
    Widget& content = CreateWidget(viewport.GetTransform(), "Content");
    // Spans the viewport's width and is pinned to its y = 0 edge. With the pivot on that edge, a
    // height of 900 runs from 0 to 900, and growth doesn't move the start.
    content.anchorMin = {0, 0};
    content.anchorMax = {1, 0};
    content.pivot = {0.5f, 0};
    content.sizeDelta = {0, 0};
    auto& list = content.Owner().AddComponent<VerticalLayoutGroup>();
    list.padding = Padding::All(style::kSpace2);
    list.spacing = style::kSpace2;
    list.childControlHeight = false;
    // The fitter gets its height from the layout group on this same object, so the two must stay
    // together for the content to follow its rows.
    auto& fitter = content.Owner().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    view.viewport = &viewport;
    view.content = &content;
    return view;
}

Transform& ScrollContent(ScrollView& view)
{
    // Needs `content` set, as CreateScrollView leaves it. Rows belong here because the layout
    // group sits on this object.
    return view.content->GetTransform();
}

} // namespace engine::ui
