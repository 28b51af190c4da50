/*
 * Creates the widgets that the menu screens share, sets their placement and style, and returns the
 * component so a caller can refine it. Texts and button labels are created empty, leaving the
 * wording to whoever holds the returned reference. Plain is the base for the veil, the title rule
 * and the icons: it turns the pointer target off, and Veil turns it back on. LabelOf and
 * MapPicture build no widgets; one looks up an existing text and the other loads a sprite.
 */
#include "scenes/menu/MenuKit.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

#include <filesystem>

using namespace engine::ui;
using namespace engine::ui::style;

namespace MenuKit
{

Widget& ScreenRoot(engine::Transform& canvas, const std::string& name)
{
    Widget& root = CreateWidget(canvas, name);
    root.Fill();
    return root;
}

Image& Veil(engine::Transform& root, float alpha)
{
    Image& veil = Plain(root, "Veil", engine::Color::Rgb(0x0B0E13, alpha));
    veil.Fill();
    // The foot is 0.3 more opaque than the top: the default 0.55 gives 0.85, and from 0.7 upward
    // the sum is capped at 1.
    veil.gradientBottom = engine::Color::Rgb(0x0B0E13, std::min(1.0f, alpha + 0.3f));
    // The veil catches the pointer, so nothing of the screens below reacts through it.
    veil.raycastTarget = true;
    return veil;
}

Text& Title(engine::Transform& root)
{
    Text& title = CreateText(root, "", kHeadingSize + 12, &engine::Fonts::Display(), "Title");
    // The x offset is the back button's margin, its width of 240 and a gap, so a change to the
    // width in BackButton has to be repeated here.
    title.Place({0, 0}, {kSpace6 + 240 + kSpace5, kSpace6}, {900, kTopBarHeight});
    title.vertical = engine::VerticalAlign::Middle;
    title.wrap = false;
    title.bestFit = true;
    title.minFontSize = kButtonSize;
    title.color = kText;
    Image& rule = Plain(title.GetTransform(), "Rule", kAccent);
    rule.Place({0, 1}, {0, 0}, {120, 6});
    rule.cornerRadius = 3;
    return title;
}

Button& BackButton(engine::Transform& root)
{
    Button& back = CreateButton(root, "", false, "BackButton");
    back.Place({0, 0}, {kSpace6, kSpace6}, {240, kTouchTarget});
    return back;
}

Text& CornerText(engine::Transform& root, const std::string& name)
{
    Text& text = CreateText(root, "", kButtonSize, &engine::Fonts::Display(), name);
    text.Place({1, 0}, {-kSpace6, kSpace6}, {640, kTopBarHeight});
    text.horizontal = engine::HorizontalAlign::Right;
    text.vertical = engine::VerticalAlign::Middle;
    text.wrap = false;
    text.bestFit = true;
    text.minFontSize = kSmallSize;
    text.color = kAccent;
    return text;
}

Image& Panel(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
             glm::vec2 size)
{
    Image& panel = CreatePanel(parent, name);
    panel.Place(anchor, position, size);
    return panel;
}

Image& Plain(engine::Transform& parent, const std::string& name, engine::Color color)
{
    Image& image = parent.Owner().GetScene().CreateObject(name, &parent).AddComponent<Image>();
    image.color = color;
    // Lets a rule, tint or icon lie on a button without taking the press meant for it.
    image.raycastTarget = false;
    return image;
}

Image& Icon(engine::Transform& parent, const std::string& iconName, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size)
{
    Image& icon = Plain(parent, iconName, engine::Color::White());
    icon.Place(anchor, position, size);
    // The icon name serves as both object name and file name: "MenuLock" reads icons/MenuLock.png.
    // A caller that wants another object name sets it afterwards.
    auto path = std::filesystem::path(engine::Application::GeneratedPath()) / "icons" / (iconName + ".png");
    icon.sprite = std::make_shared<const engine::Sprite>(iconName, path.string());
    return icon;
}

Text& Heading(engine::Transform& parent, const std::string& name, float size)
{
    Text& text = CreateText(parent, "", size, &engine::Fonts::Display(), name);
    text.wrap = false;
    text.bestFit = true;
    text.minFontSize = kSmallSize;
    return text;
}

Text& LabelOf(Button& button)
{
    // The button must already have a Text among its children, as the result is dereferenced
    // directly.
    return *button.Owner().GetComponentInChildren<Text>(true);
}

Text& Body(engine::Transform& parent, const std::string& name, float size)
{
    Text& text = CreateText(parent, "", size, &engine::Fonts::Body(), name);
    text.color = kTextDim;
    return text;
}

std::shared_ptr<const engine::Sprite> MapPicture(const char* name)
{
    auto path =
        std::filesystem::path(engine::Application::ContentPath()) / "pictures" / (std::string(name) + ".png");
    // A missing file gives a null pointer, which the caller has to expect.
    if (!std::filesystem::exists(path))
        return nullptr;
    return std::make_shared<const engine::Sprite>(name, path.string());
}

} // namespace MenuKit
