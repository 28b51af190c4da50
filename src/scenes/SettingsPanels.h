#pragma once

#include <glm/vec2.hpp>

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Button;
class ScrollView;
class Slider;
class Text;
} // namespace ui
} // namespace engine
namespace TessarokGame::CustomUI
{
class HorizontalSelector;
}

/// The widgets of the three settings pages, as `BuildSettingsPages` leaves them for the menu's
/// settings screen and the match's settings panel to take.
struct SettingsPages
{
    using Selector = TessarokGame::CustomUI::HorizontalSelector;

    Selector* type = nullptr;
    engine::ui::ScrollView* scroll = nullptr;
    engine::GameObject* gamePage = nullptr;
    engine::GameObject* graphicsPage = nullptr;
    engine::GameObject* volumePage = nullptr;

    /// Only with a language row.
    engine::ui::Text* languageText = nullptr;
    Selector* language = nullptr;
    engine::ui::Text* fireModeText = nullptr;
    Selector* fireMode = nullptr;
    engine::ui::Text* sensitivityText = nullptr;
    engine::ui::Slider* sensitivity = nullptr;
    engine::ui::Text* layoutText = nullptr;
    engine::ui::Button* layoutButton = nullptr;

    engine::ui::Text* qualityText = nullptr;
    Selector* quality = nullptr;
    engine::ui::Text* distanceText = nullptr;
    Selector* distance = nullptr;
    engine::ui::Text* antiAliasingText = nullptr;
    Selector* antiAliasing = nullptr;
    engine::ui::Text* vSyncText = nullptr;
    Selector* vSync = nullptr;

    engine::ui::Text* musicText = nullptr;
    engine::ui::Slider* music = nullptr;
    engine::ui::Text* sfxText = nullptr;
    engine::ui::Slider* sfx = nullptr;
};

/// The look sensitivity's range on its slider.
inline constexpr float kMinCameraSensitivity = 0.2f;
inline constexpr float kMaxCameraSensitivity = 3.0f;

/// Builds the page selector at the top of the area `size` at `position` (top left, in
/// `parent`'s units) and under it the pages on dark panels in a column that scrolls by wheel
/// and by drag: the game page (the language when `withLanguage`, then the fire mode, the look
/// sensitivity and the layout editor's button), the graphics page and the sound page. The
/// selectors carry as many empty entries as they will have texts.
SettingsPages BuildSettingsPages(engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                                 bool withLanguage);
