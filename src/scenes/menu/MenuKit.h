#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <memory>

#include <string>

namespace engine
{
class GameObject;
class Scene;
class Sprite;
class Transform;
namespace ui
{
class Button;
class Image;
class Text;
class Widget;
} // namespace ui
} // namespace engine

namespace View
{
class ViewBase;
}

// The pieces every menu screen is built from, so that the screens share one frame: a title with
// its accent rule at the top left, the back button beside it, the cash at the top right and the
// content on dark panels below. Sizes are canvas units of the 1920x1080 reference canvas; a
// screen's content keeps inside the 1440 units that a 4:3 window leaves at full height.
namespace MenuKit
{

inline constexpr float kTopBarHeight = 112;
/// The widest content that still fits a 4:3 window.
inline constexpr float kContentWidth = 1400;

/// A full-screen root for a screen, switched on and off by its script.
engine::ui::Widget& ScreenRoot(engine::Transform& canvas, const std::string& name);
/// A darkening veil over the 3D backdrop, for screens that read best on a calm ground.
engine::ui::Image& Veil(engine::Transform& root, float alpha = 0.55f);
/// The screen's title at the top left, right of the back button, with its accent rule.
engine::ui::Text& Title(engine::Transform& root);
/// The back button at the top left.
engine::ui::Button& BackButton(engine::Transform& root);
/// A line of text at the top right (the cash line of the shops).
engine::ui::Text& CornerText(engine::Transform& root, const std::string& name);

/// A dark panel placed on `anchor` at `position` of `size`.
engine::ui::Image& Panel(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size);
/// A plain rectangle that takes no pointer (rules, tints, pictures).
engine::ui::Image& Plain(engine::Transform& parent, const std::string& name, engine::Color color);
/// A picture from the generated icon set ("<name>.png").
engine::ui::Image& Icon(engine::Transform& parent, const std::string& iconName, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size);
/// A heading in the display face.
engine::ui::Text& Heading(engine::Transform& parent, const std::string& name, float size);
/// A button's label (its first text).
engine::ui::Text& LabelOf(engine::ui::Button& button);
/// Body text in the body face.
engine::ui::Text& Body(engine::Transform& parent, const std::string& name, float size);
/// A map's picture ("pictures/<name>.png", rendered from the map by the developer tool); none
/// for a map not built yet.
std::shared_ptr<const engine::Sprite> MapPicture(const char* name);

} // namespace MenuKit
