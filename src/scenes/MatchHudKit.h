#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace engine
{
class GameObject;
class Sprite;
class Transform;
class Font;
namespace ui
{
class Image;
}
} // namespace engine

class UIManager;

/// The small makers that the match display's parts share.
namespace hudkit
{
/// The generated icon of that name.
std::shared_ptr<const engine::Sprite> Icon(const std::string& name);
engine::GameObject& Child(engine::Transform& parent, const std::string& name);
/// A plain image that takes no pointer.
engine::ui::Image& Plain(engine::Transform& parent, const std::string& name, engine::Color color);
/// A one-line text, centred in height.
engine::ui::Text& Label(engine::Transform& parent, const std::string& name, float size, engine::Font* font,
                        engine::Color color,
                        engine::HorizontalAlign horizontal = engine::HorizontalAlign::Left);
} // namespace hudkit

/// The in-level buy menu: a card with a page per shop category, each a strip of item cards,
/// and the buy and close buttons; its references go to `ui`.
void BuildBuyMenu(engine::Transform& root, UIManager& ui);
