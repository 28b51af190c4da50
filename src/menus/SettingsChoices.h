#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace engine
{
class Component;
namespace ui
{
class Slider;
}
} // namespace engine
namespace TessarokGame::CustomUI
{
class HorizontalSelector;
}

/// What the menu's settings screen and the match's settings panel share: reading the stored
/// choices into their selectors and writing the control settings.
namespace SettingsChoices
{

/// The stored fire mode when a selector of `count` entries has it ("FireMode": 1 automatic,
/// 0 manual), else the default, automatic.
int StoredFireMode(int count);
/// The stored look sensitivity ("CameraSensitivity", default 1).
float StoredCameraSensitivity();

/// Stores "FireMode" = `index` and flushes the store; the running control settings fire so
/// from now on.
void SetFireMode(int index);
/// Stores "CameraSensitivity" = `value` and flushes the store; the running control settings
/// look so from now on.
void SetCameraSensitivity(float value);

/// `value` when a selector of `count` entries has it, else `fallback`.
int IndexWithin(int value, int count, int fallback);

/// Gives `selector` these entries, showing the current one's new text at once.
void SetEntries(TessarokGame::CustomUI::HorizontalSelector* selector,
                std::initializer_list<std::string> texts);

/// Points the four graphics selectors at `GraphicManager`'s settings. A stored value that no
/// entry has shows, and becomes, the setting's default.
void ShowGraphics(TessarokGame::CustomUI::HorizontalSelector* quality,
                  TessarokGame::CustomUI::HorizontalSelector* distance,
                  TessarokGame::CustomUI::HorizontalSelector* antiAliasing,
                  TessarokGame::CustomUI::HorizontalSelector* verticalSync);

/// Each graphics selector's change, after `click`, is written into its `GraphicManager` field
/// only; the screen that owns them stores and applies the settings when it closes. Listeners
/// belong to `owner`; a missing selector is skipped.
void WriteGraphicsOnChange(engine::Component& owner, TessarokGame::CustomUI::HorizontalSelector* quality,
                           TessarokGame::CustomUI::HorizontalSelector* distance,
                           TessarokGame::CustomUI::HorizontalSelector* antiAliasing,
                           TessarokGame::CustomUI::HorizontalSelector* verticalSync,
                           std::function<void()> click);
/// Each volume slider's change sets and stores its channel's volume.
void StoreVolumesOnChange(engine::Component& owner, engine::ui::Slider* music, engine::ui::Slider* effects);

} // namespace SettingsChoices
