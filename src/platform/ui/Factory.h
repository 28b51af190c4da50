#pragma once

#include <string>

namespace engine
{
class Font;
class Scene;
class Transform;
} // namespace engine

namespace engine::ui
{

class Button;
class Canvas;
class Image;
class ScrollView;
class Slider;
class Text;
class Toggle;
class Widget;

/// Builders of the standard controls in the house style. Each returns the control; its parts
/// are its children. The creation steps run once the parts are wired.
Canvas& CreateCanvas(Scene& scene, const std::string& name = "Canvas");
Widget& CreateWidget(Transform& parent, const std::string& name);
/// A dark panel with round corners and an outline.
Image& CreatePanel(Transform& parent, const std::string& name = "Panel");
Text& CreateText(Transform& parent, const std::string& text, float size, Font* font = nullptr,
                 const std::string& name = "Text");
/// A button with a centred label in the display face; `primary` fills it with the accent.
Button& CreateButton(Transform& parent, const std::string& label, bool primary = false,
                     const std::string& name = "Button");
/// A box with a check mark, and a label to its right.
Toggle& CreateToggle(Transform& parent, const std::string& label, const std::string& name = "Toggle");
/// A track with an accent fill and a round handle.
Slider& CreateSlider(Transform& parent, const std::string& name = "Slider");
/// A vertical list: its content (under a clipping viewport) stacks children and fits them.
ScrollView& CreateScrollView(Transform& parent, const std::string& name = "ScrollView");
/// The transform that list items go under.
Transform& ScrollContent(ScrollView& view);

} // namespace engine::ui
